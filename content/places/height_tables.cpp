/*
 * Supplies the fixed height rows for three places. Within each table time, speed and height all
 * rise from row to row.
 */
#include "content/places/height_tables.h"

namespace hp::content {

// {easeTime seconds, speed units per second, height metres}; air times from 1.3 s to 2.9 s.

std::vector<XPHeightStats> cityHeightRows() {
  // First row: 12.23 x 3.0 / 3 = 12.23, less 9.23 to the lip, leaves 3.0. A changed time needs a
  // new speed.
  return {
      {3.0f, 12.23f, 3.0f}, {3.15f, 12.41f, 3.8f}, {3.3f, 12.57f, 4.6f}, {3.45f, 12.72f, 5.4f},
      {3.6f, 12.86f, 6.2f}, {3.75f, 12.98f, 7.0f}, {3.9f, 13.1f, 7.8f},  {4.05f, 13.21f, 8.6f},
  };
}

std::vector<XPHeightStats> beachHeightRows() {
  return {
      {3.2f, 11.0f, 2.5f},  {3.34f, 11.17f, 3.2f}, {3.48f, 11.32f, 3.9f}, {3.62f, 11.46f, 4.6f}, {3.76f, 11.59f, 5.3f},
      {3.9f, 11.72f, 6.0f}, {4.04f, 11.83f, 6.7f}, {4.18f, 11.94f, 7.4f}, {4.32f, 12.04f, 8.1f},
  };
}

std::vector<XPHeightStats> snowHeightRows() {
  return {
      {3.0f, 13.82f, 3.5f}, {3.2f, 13.9f, 4.5f},  {3.4f, 13.96f, 5.5f}, {3.6f, 14.02f, 6.5f},
      {3.8f, 14.07f, 7.5f}, {4.0f, 14.12f, 8.5f}, {4.2f, 14.16f, 9.5f}, {4.4f, 14.2f, 10.5f},
  };
}

}  // namespace hp::content
