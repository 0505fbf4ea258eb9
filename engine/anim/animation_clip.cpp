/*
 * Builds clips key by key and reads poses back out of them. The key and event methods insert each
 * entry at its sorted place, and both sample functions count on that order to find the keys around
 * a time by binary search. Sampling needs only a key list, so a caller can pose one joint without
 * going through the clip.
 */
#include "engine/anim/animation_clip.h"

#include <algorithm>

namespace hp {

namespace {

template <class Key, class Value>
void insertKey(std::vector<Key>& keys, float time, const Value& value) {
  auto it = std::lower_bound(keys.begin(), keys.end(), time, [](const Key& k, float t) { return k.time < t; });
  // Times are compared exactly, so only a key at the very same float value is replaced.
  if (it != keys.end() && it->time == time) {
    *it = Key{time, value};
  } else {
    keys.insert(it, Key{time, value});
  }
}

// Index of the last key at or before `time`, and the blend towards the one after it.
template <class Key>
std::pair<std::size_t, float> locate(const std::vector<Key>& keys, float time) {
  auto it = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
  if (it == keys.begin()) return {0, 0.0f};
  const std::size_t i = std::size_t(it - keys.begin()) - 1;
  // On the last key the blend is 0, which keeps the sample functions from reading keys[i + 1] past
  // the end.
  if (i + 1 >= keys.size()) return {i, 0.0f};
  const float span = keys[i + 1].time - keys[i].time;
  // With keys at 0, 1 and 3, time 2 gives i = 1 and a blend of (2 - 1) / 2 = 0.5.
  return {i, span > 0 ? (time - keys[i].time) / span : 0.0f};
}

}  // namespace

float AnimationClip::length() const {
  if (length_ > 0) return length_;
  float latest = 0;
  for (const auto& t : tracks_) {
    if (!t.rotations.empty()) latest = std::max(latest, t.rotations.back().time);
    if (!t.positions.empty()) latest = std::max(latest, t.positions.back().time);
  }
  for (const auto& e : events_) latest = std::max(latest, e.time);
  return std::max(latest, 1e-4f);
}

JointTrack& AnimationClip::track(const std::string& joint) {
  for (auto& t : tracks_) {
    if (t.joint == joint) return t;
  }
  // Growing the vector can move the tracks, so the returned reference must be used before another
  // joint is added.
  tracks_.push_back({joint, {}, {}});
  return tracks_.back();
}

AnimationClip& AnimationClip::rotationKey(const std::string& joint, float time, const Vec3& eulerDegrees) {
  return rotationKey(joint, time, quatFromEuler(eulerDegrees));
}

AnimationClip& AnimationClip::rotationKey(const std::string& joint, float time, const Quat& rotation) {
  insertKey(track(joint).rotations, time, glm::normalize(rotation));
  return *this;
}

AnimationClip& AnimationClip::positionKey(const std::string& joint, float time, const Vec3& position) {
  insertKey(track(joint).positions, time, position);
  return *this;
}

AnimationClip& AnimationClip::event(float time, std::string name) {
  // Unlike keys, events may share a time; a new one goes after its equals, so they keep the order
  // they were added in.
  auto it = std::upper_bound(events_.begin(), events_.end(), time,
                             [](float t, const AnimationEvent& e) { return t < e.time; });
  events_.insert(it, AnimationEvent{time, std::move(name)});
  return *this;
}

Quat AnimationClip::sample(const std::vector<RotationKey>& keys, float time) {
  if (keys.empty()) return Quat(1, 0, 0, 0);
  const auto [i, t] = locate(keys, time);
  if (t <= 0) return keys[i].rotation;
  return glm::slerp(keys[i].rotation, keys[i + 1].rotation, t);
}

Vec3 AnimationClip::sample(const std::vector<PositionKey>& keys, float time) {
  if (keys.empty()) return Vec3(0);
  const auto [i, t] = locate(keys, time);
  if (t <= 0) return keys[i].position;
  return keys[i].position + (keys[i + 1].position - keys[i].position) * t;
}

}  // namespace hp
