#pragma once
// A pose clip: keyframed local rotations (and optionally positions) of named joints, plus
// named events at clip times. Between keys rotations are slerped and positions lerped; before
// the first key and after the last the end keys hold.
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace hp {

struct RotationKey {
  float time = 0;
  Quat rotation{1, 0, 0, 0};
};

struct PositionKey {
  float time = 0;
  Vec3 position{0};
};

/// The keys of one joint. `joint` is a descendant's name (searched depth first below the
/// animator's object) or an "a/b/c" path of names.
struct JointTrack {
  std::string joint;
  std::vector<RotationKey> rotations;
  std::vector<PositionKey> positions;
};

struct AnimationEvent {
  float time = 0;
  std::string name;
};

class AnimationClip {
 public:
  AnimationClip() = default;
  explicit AnimationClip(std::string name, bool loop = true) : name_(std::move(name)), loop_(loop) {}

  const std::string& name() const { return name_; }
  bool loop() const { return loop_; }
  void setLoop(bool loop) { loop_ = loop; }

  /// Length in seconds: the set length, else the latest key or event time (at least a hair
  /// above 0 so normalised time is defined).
  float length() const;
  void setLength(float seconds) { length_ = seconds; }

  /// Keys are kept in time order; a key at an existing time replaces it.
  AnimationClip& rotationKey(const std::string& joint, float time, const Vec3& eulerDegrees);
  AnimationClip& rotationKey(const std::string& joint, float time, const Quat& rotation);
  AnimationClip& positionKey(const std::string& joint, float time, const Vec3& position);
  AnimationClip& event(float time, std::string name);

  const std::vector<JointTrack>& tracks() const { return tracks_; }
  const std::vector<AnimationEvent>& events() const { return events_; }

  static Quat sample(const std::vector<RotationKey>& keys, float time);
  static Vec3 sample(const std::vector<PositionKey>& keys, float time);

 private:
  JointTrack& track(const std::string& joint);

  std::string name_;
  bool loop_ = true;
  float length_ = 0;
  std::vector<JointTrack> tracks_;
  std::vector<AnimationEvent> events_;
};

}  // namespace hp
