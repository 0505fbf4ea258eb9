#pragma once
// A template builds an object tree into the active scene. Templates take the place of prefabs:
// a builder function, no cloning, no reference remapping.
#include <functional>
#include <string>

#include "engine/core/math.h"

namespace hp {

class GameObject;
class Transform;

class Template {
 public:
  using Builder = std::function<GameObject&(Transform* parent)>;

  Template() = default;
  Template(std::string name, Builder builder) : name_(std::move(name)), builder_(std::move(builder)) {}

  explicit operator bool() const { return bool(builder_); }
  const std::string& name() const { return name_; }

 private:
  friend GameObject& instantiate(const Template&, Transform*);
  std::string name_;
  Builder builder_;
};

/// Builds the template under `parent` (or as a root of the active scene). Awake and onEnable of
/// the new objects run once the whole tree exists. An empty template yields an empty object.
GameObject& instantiate(const Template& source, Transform* parent = nullptr);
GameObject& instantiate(const Template& source, const Vec3& position, const Quat& rotation,
                        Transform* parent = nullptr);

}  // namespace hp
