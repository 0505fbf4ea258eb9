/*
 * Runs a controller's state machine and writes the resulting pose to the joints below the
 * animator's object. Each advance first looks for a transition, then moves the clocks of the
 * current state and of any state being blended in, poses the joints, and raises the crossed events
 * last. The parameter setters only store values, which the transition conditions read on a later
 * advance. Joints and pose plans are cached by name and by clip pair, and are dropped together
 * when the controller changes.
 */
#include "engine/anim/animator.h"

#include <cmath>

#include "engine/anim/animator_system.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace hp {

namespace {

// A name with a slash is looked up as a path. Otherwise the search visits the root itself and then
// each child's whole subtree, so the first match in that order wins when names repeat.
Transform* findBelow(Transform& root, const std::string& name) {
  if (name.find('/') != std::string::npos) return root.find(name);
  if (root.gameObject().name() == name) return &root;
  for (Transform* child : root.children()) {
    if (Transform* found = findBelow(*child, name)) return found;
  }
  return nullptr;
}

const JointTrack* trackFor(const AnimationClip* clip, const std::string& joint) {
  if (!clip) return nullptr;
  for (const auto& t : clip->tracks()) {
    if (t.joint == joint) return &t;
  }
  return nullptr;
}

// Every crossing of an event's time in [from, to) of a clip's own time line.
void collectEvents(const AnimationClip& clip, float from, float to, std::vector<std::string>& out) {
  const float length = clip.length();
  for (const auto& e : clip.events()) {
    if (!clip.loop()) {
      // Counting `from` but not `to` means back-to-back steps neither miss nor repeat an event.
      // State time keeps growing past the clip's length, so an event at the very end still fires.
      if (from <= e.time && e.time < to) out.push_back(e.name);
      continue;
    }
    // A very long step fires each event a bounded number of times rather than flooding.
    int fired = 0;
    // k numbers the loops of the clip, starting at the first one whose event is not before `from`.
    // With length 2, an event at 0.5 and a step from 2.4 to 2.6, k starts at ceil(0.95) = 1 and
    // the event fires once, at 2.5.
    for (float k = std::ceil((from - e.time) / length); e.time + k * length < to && fired < 16; k += 1, ++fired) {
      out.push_back(e.name);
    }
  }
}

}  // namespace

void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  plans_.clear();
  // With the cache empty, the next pose finds each joint again and takes its local pose at that
  // moment as the bind pose.
  joints_.clear();
  resetParameters();
  next_ = -1;
  blendElapsed_ = 0;
  // State 0 is the entry state; -1 makes advance return at once.
  current_ = Playing{controller_ && !controller_->states().empty() ? 0 : -1, 0};
  warnedNoController_ = false;
}

bool Animator::loadController(const std::string& resourceName) {
  auto found = gameObject().world().resources().load<AnimatorController>(resourceName);
  if (!found) {
    Debug::log("Animator on " + gameObject().name() + ": no animator controller resource \"" + resourceName +
               "\"; the animator has no controller");
  }
  setController(found);
  return found != nullptr;
}

void Animator::resetParameters() {
  bools_.clear();
  triggers_.clear();
  if (!controller_) return;
  for (const auto& p : controller_->parameters()) {
    if (p.type == AnimatorParameterType::Bool) {
      bools_[p.name] = p.defaultValue;
    } else {
      triggers_[p.name] = false;
    }
  }
}

bool Animator::knownParameter(const std::string& name, AnimatorParameterType type) const {
  if (!controller_) {
    // Warn once until another setController, so code that sets parameters every frame does not
    // flood the log.
    if (!warnedNoController_) {
      warnedNoController_ = true;
      Debug::warning("Animator on " + gameObject().name() + " has no controller; parameter " + name + " ignored");
    }
    return false;
  }
  // resetParameters gives each declared parameter an entry in the map of its type, so having a key
  // here means being declared with that type.
  const auto& map = type == AnimatorParameterType::Bool ? bools_ : triggers_;
  if (map.count(name)) return true;
  Debug::warning("Animator on " + gameObject().name() + ": controller " + controller_->name() + " has no " +
                 (type == AnimatorParameterType::Bool ? "bool" : "trigger") + " parameter \"" + name + "\"");
  return false;
}

void Animator::setBool(const std::string& name, bool value) {
  if (knownParameter(name, AnimatorParameterType::Bool)) bools_[name] = value;
}

bool Animator::getBool(const std::string& name) const {
  // Looked up with find, because operator[] would add the name and knownParameter would then take
  // it for a declared one.
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}

void Animator::setTrigger(const std::string& name) {
  if (knownParameter(name, AnimatorParameterType::Trigger)) triggers_[name] = true;
}

void Animator::resetTrigger(const std::string& name) {
  if (auto it = triggers_.find(name); it != triggers_.end()) it->second = false;
}

bool Animator::isTriggerSet(const std::string& name) const {
  auto it = triggers_.find(name);
  return it != triggers_.end() && it->second;
}

void Animator::setSpeed(float speed) {
  // Written as a negation so that NaN is refused too.
  if (!(speed >= 0)) {
    Debug::warning("Animator on " + gameObject().name() + ": speed " + std::to_string(speed) + " refused; using 0");
    speed = 0;
  }
  speed_ = speed;
}

void Animator::play(const std::string& stateName) {
  const int index = controller_ ? controller_->stateIndex(stateName) : -1;
  if (index < 0) {
    Debug::warning("Animator on " + gameObject().name() + ": no state \"" + stateName + "\" to play");
    return;
  }
  enter(index);
}

// Clearing next_ abandons a blend in progress. Parameters and triggers stay as they are.
void Animator::enter(int state) {
  current_ = Playing{state, 0};
  next_ = -1;
  blendElapsed_ = 0;
}

std::string Animator::currentStateName() const {
  if (!controller_ || current_.state < 0) return {};
  return controller_->states()[std::size_t(current_.state)].name;
}

std::string Animator::nextStateName() const {
  if (!controller_ || next_ < 0) return {};
  return controller_->states()[std::size_t(next_)].name;
}

float Animator::clipTime(const Playing& p) const {
  if (!controller_ || p.state < 0) return 0;
  const auto& clip = controller_->states()[std::size_t(p.state)].clip;
  if (!clip) return p.time;
  const float length = clip->length();
  // After 5 seconds in a state with a 2 second clip this is 1 when the clip loops and 2 when it
  // does not.
  return clip->loop() ? std::fmod(p.time, length) : std::min(p.time, length);
}

float Animator::stateTime() const { return clipTime(current_); }

float Animator::normalizedTime() const {
  if (!controller_ || current_.state < 0) return 0;
  const auto& clip = controller_->states()[std::size_t(current_.state)].clip;
  // Not wrapped: 5 seconds of a 2 second clip is 2.5. A state without a clip counts as one second
  // long, so its exit times are in seconds.
  return current_.time / (clip ? clip->length() : 1.0f);
}

bool Animator::conditionsHold(const AnimatorTransition& t) const {
  for (const auto& c : t.conditions) {
    switch (c.kind) {
      case ConditionKind::Trigger:
        if (!isTriggerSet(c.parameter)) return false;
        break;
      case ConditionKind::IsTrue:
        if (!getBool(c.parameter)) return false;
        break;
      case ConditionKind::IsFalse:
        if (getBool(c.parameter)) return false;
        break;
    }
  }
  // Because the time is not wrapped, a passed exit time stays passed, and the transition can still
  // fire on a later frame when its other conditions come true.
  return !t.exitTime || normalizedTime() >= *t.exitTime;
}

bool Animator::tryTransitions() {
  const std::string current = currentStateName();
  // Any-state transitions are looked at first, then those of the current state, each in order.
  for (int pass = 0; pass < 2; ++pass) {
    for (const auto& t : controller_->transitions()) {
      const bool anyState = t.from.empty();
      if (anyState != (pass == 0)) continue;
      if (!anyState && t.from != current) continue;
      if (anyState && t.to == current && !t.canTransitionToSelf) continue;
      if (!conditionsHold(t)) continue;
      // Only the transition that fires uses up its triggers; one whose conditions fail leaves them
      // set for others or for later frames.
      for (const auto& c : t.conditions) {
        if (c.kind == ConditionKind::Trigger) triggers_[c.parameter] = false;
      }
      // The index is valid because the controller refuses transitions to states it does not have.
      const int to = controller_->stateIndex(t.to);
      if (t.blendTime <= 0) {
        enter(to);
      } else {
        // current_ stays the old state until the blend ends, so both clips can be played and mixed
        // meanwhile.
        next_ = to;
        nextPlaying_ = Playing{to, 0};
        blendElapsed_ = 0;
        blendTime_ = t.blendTime;
      }
      return true;
    }
  }
  return false;
}

void Animator::advanceState(Playing& playing, float dt) {
  if (dt <= 0 || playing.state < 0) return;
  // A negative state speed counts as 0, so time never runs backwards and the `from` to `to` range
  // given to collectEvents stays in order.
  playing.time += dt * std::max(controller_->states()[std::size_t(playing.state)].speed, 0.0f);
}

void Animator::advance(float deltaTime) {
  if (!controller_ || current_.state < 0) return;
  // Hold the controller: an event handler may replace it.
  const auto controller = controller_;
  const float dt = std::max(deltaTime, 0.0f) * speed_;
  // No transition starts during a blend; a trigger set meanwhile waits until the blend is over,
  // unless it is reset.
  if (next_ < 0) tryTransitions();

  // Names are collected here and raised after the pose is written, so handlers see the finished
  // pose and may change state without upsetting this step.
  std::vector<std::string> events;
  auto step = [&](Playing& p) {
    const float before = p.time;
    advanceState(p, dt);
    if (const auto& clip = controller->states()[std::size_t(p.state)].clip)
      collectEvents(*clip, before, p.time, events);
  };
  step(current_);
  if (next_ >= 0) {
    step(nextPlaying_);
    // A blend moves on in the same advance that started it: with a blend time of 0.1 and steps of
    // 0.05, the first pose is half blended and the second is wholly the new state.
    blendElapsed_ += dt;
    if (blendElapsed_ >= blendTime_) {
      // The time already played is carried over, so the new state goes on from where the blend
      // left it.
      current_ = nextPlaying_;
      next_ = -1;
    }
  }
  applyPose();
  for (const auto& name : events) animationEvent.raise(name);
}

Animator::Joint* Animator::joint(const std::string& name) {
  // Pose steps keep pointers to these entries, which works because a std::map does not move its
  // elements when others are added.
  Joint& j = joints_[name];
  if (!j.resolved) {
    // Marked before the search, so a missing joint is searched for and warned about only once.
    j.resolved = true;
    if (Transform* t = findBelow(transform(), name)) {
      j.transform = Ref<Transform>(t);
      j.bindRotation = t->localRotation();
      j.bindPosition = t->localPosition();
    } else {
      Debug::warning("Animator on " + gameObject().name() + ": no joint named " + name + " below it");
    }
  }
  return j.transform ? &j : nullptr;
}

const std::vector<Animator::PoseStep>& Animator::poseSteps(const AnimationClip* from, const AnimationClip* to) {
  const std::size_t fromTracks = from ? from->tracks().size() : 0;
  const std::size_t toTracks = to ? to->tracks().size() : 0;
  for (const PosePlan& plan : plans_) {
    // Steps point into the clips' track lists, which can move when a track is added. Comparing the
    // track counts makes a clip that has grown get a new plan.
    if (plan.from == from && plan.to == to && plan.fromTracks == fromTracks && plan.toTracks == toTracks) {
      return plan.steps;
    }
  }
  // Every track of `from`, then the tracks of `to` whose joint `from` does not move; each joint
  // with the first track of its name in either clip.
  std::vector<PoseStep> steps;
  auto add = [&](const std::string& name) {
    if (Joint* j = joint(name)) steps.push_back({j, trackFor(from, name), to ? trackFor(to, name) : nullptr});
  };
  if (from) {
    for (const auto& t : from->tracks()) add(t.joint);
  }
  if (to) {
    for (const auto& t : to->tracks()) {
      if (!trackFor(from, t.joint)) add(t.joint);
    }
  }
  plans_.push_back({from, fromTracks, to, toTracks, std::move(steps)});
  return plans_.back().steps;
}

void Animator::applyPose() {
  const AnimationClip* from = controller_->states()[std::size_t(current_.state)].clip.get();
  const AnimationClip* to = next_ >= 0 ? controller_->states()[std::size_t(next_)].clip.get() : nullptr;
  const float weight = next_ >= 0 && blendTime_ > 0 ? std::clamp(blendElapsed_ / blendTime_, 0.0f, 1.0f) : 0.0f;
  const float fromTime = clipTime(current_);
  const float toTime = clipTime(nextPlaying_);

  for (const PoseStep& step : poseSteps(from, to)) {
    Joint* j = step.joint;
    if (!j->transform) continue;  // the joint's object is gone
    const JointTrack* a = step.from;
    const JointTrack* b = step.to;
    // A joint's rotation is written only when one of the two clips has keys for it, and likewise
    // its position; otherwise the value set elsewhere is left alone.
    const bool rotates = (a && !a->rotations.empty()) || (b && !b->rotations.empty());
    const bool moves = (a && !a->positions.empty()) || (b && !b->positions.empty());
    if (rotates) {
      const Quat ra = a && !a->rotations.empty() ? AnimationClip::sample(a->rotations, fromTime) : j->bindRotation;
      Quat r = ra;
      if (next_ >= 0) {
        // A clip without keys for this joint stands for the bind pose, so the joint eases to or
        // from it rather than jumping.
        const Quat rb = b && !b->rotations.empty() ? AnimationClip::sample(b->rotations, toTime) : j->bindRotation;
        r = glm::slerp(ra, rb, weight);
      }
      j->transform->setLocalRotation(r);
    }
    if (moves) {
      const Vec3 pa = a && !a->positions.empty() ? AnimationClip::sample(a->positions, fromTime) : j->bindPosition;
      Vec3 p = pa;
      if (next_ >= 0) {
        const Vec3 pb = b && !b->positions.empty() ? AnimationClip::sample(b->positions, toTime) : j->bindPosition;
        // With pa.y = 0, pb.y = 2 and a weight of 0.25, y becomes 0.5.
        p = pa + (pb - pa) * weight;
      }
      j->transform->setLocalPosition(p);
    }
  }
}

void Animator::onEnable() { gameObject().world().get<AnimatorSystem>().add(*this); }
void Animator::onDisable() { gameObject().world().get<AnimatorSystem>().remove(*this); }

}  // namespace hp
