/*
 * Checks how numbers become text: grouped whole numbers, short decimals, and the separators both
 * use. The fixture pins the separators, while the last test lifts the override to look at the ones
 * the locale supplies.
 */
#include "game/gameflow/number_format.h"

#include <gtest/gtest.h>

#include <limits>

namespace hp::test {
namespace {

class NumberFormatTest : public ::testing::Test {
 protected:
  NumberFormatTest() { NumberFormat::overrideSeparators(',', '.'); }
  ~NumberFormatTest() override { NumberFormat::overrideSeparators(std::nullopt, std::nullopt); }
};

TEST_F(NumberFormatTest, GroupedDigits) {
  // Zero gives an empty text, not "0". The smallest 64-bit value is included because its magnitude
  // doesn't fit the signed type, so simply negating it would overflow.
  const std::pair<std::int64_t, const char*> cases[] = {
      {0, ""},           {7, "7"},
      {999, "999"},      {1000, "1,000"},
      {1250, "1,250"},   {1234567, "1,234,567"},
      {-4500, "-4,500"}, {std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"}};
  for (const auto& [value, expected] : cases) EXPECT_EQ(NumberFormat::grouped(value), expected) << value;
}

TEST_F(NumberFormatTest, GeneralFormatUsesOnlyTheDigitsNeeded) {
  const std::pair<float, const char*> cases[] = {{0.0f, "0"}, {20.0f, "20"}, {12.5f, "12.5"}, {1.62f, "1.62"}};
  for (const auto& [value, expected] : cases) EXPECT_EQ(NumberFormat::general(value), expected) << value;
}

TEST_F(NumberFormatTest, TheUsersSeparatorsAreUsed) {
  NumberFormat::overrideSeparators('.', ',');
  EXPECT_EQ(NumberFormat::grouped(1250), "1.250");
  EXPECT_EQ(NumberFormat::general(12.5f), "12,5");
}

// Stays outside the fixture because it needs the separators without an override. If both were the
// same character, 1,250 and 1.250 could not be told apart.
TEST(NumberFormatLocale, SeparatorsAreReadableAndDistinct) {
  NumberFormat::overrideSeparators(std::nullopt, std::nullopt);
  EXPECT_NE(NumberFormat::groupSeparator(), NumberFormat::decimalSeparator());
  EXPECT_NE(NumberFormat::groupSeparator(), '\0');
}

}  // namespace
}  // namespace hp::test
