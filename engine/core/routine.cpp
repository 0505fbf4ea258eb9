/*
 * Runs coroutines as per-frame routines. Starting one creates a shared state record and runs the
 * body to its first wait; the awaiter stores in that record what is awaited and which frame to
 * resume. Each tick tests those conditions and resumes the frames that are ready. Stopping just
 * sets a flag, and the sweep after the loop destroys the frames of ended routines.
 */
#include "engine/core/routine.h"

#include "engine/core/component.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace hp {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
  auto& promise = finished.promise();
  RoutineState* state = promise.state;
  // Returning the caller's handle resumes it directly, within the same frame. After a cancellation
  // the caller stays suspended until the sweep destroys the root.
  if (promise.continuation && state && !state->cancelled) return promise.continuation;
  if (state && !promise.continuation) state->finished = true;
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
  std::string what = "unknown exception";
  try {
    // Rethrows the exception in flight so that its type can be examined.
    throw;
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
  }
  const std::string owner = state ? state->ownerName : std::string("<unstarted>");
  Debug::error("Routine on " + owner + " ended by an exception: " + what);
  // Set before the final suspend runs, so an exception in an awaited child ends the whole chain
  // instead of resuming the caller.
  if (state) state->cancelled = true;
}

std::coroutine_handle<> Routine::await_suspend(Handle caller) noexcept {
  auto& child = handle_.promise();
  // The child shares the root's state, so a wait inside it records the child's frame as the leaf
  // to resume.
  child.state = caller.promise().state;
  child.continuation = caller;
  return handle_;
}

void RoutineHandle::stop() const {
  if (auto s = state_.lock()) s->cancelled = true;
}

void RoutineHandle::await_suspend(Routine::Handle caller) const noexcept {
  RoutineState* s = caller.promise().state;
  s->leaf = caller;
  s->wait = WaitKind::OtherRoutine;
  // Held weakly: waiting on a routine does not keep its state alive.
  s->awaited = state_;
  s->suspendFrame = World::current().time().frameCount;
}

void WaitAwaiter::await_suspend(Routine::Handle caller) noexcept {
  RoutineState* s = caller.promise().state;
  const TimeState& time = World::current().time();
  s->leaf = caller;
  s->wait = kind;
  s->suspendFrame = time.frameCount;
  s->predicate = std::move(predicate);
  // At time 10.0 a wait of 0.5 stores 10.5, and the first later tick to reach that resumes the
  // routine.
  if (kind == WaitKind::ScaledSeconds) s->resumeAt = time.time + seconds;
  if (kind == WaitKind::RealSeconds) s->resumeAt = time.realtimeSinceStartup + seconds;
}

RoutineScheduler::~RoutineScheduler() {
  for (auto& s : routines_) {
    if (s->root) s->root.destroy();
    s->root = {};
  }
}

RoutineHandle RoutineScheduler::start(Component& owner, Routine routine) {
  if (!routine) return {};
  auto state = std::make_shared<RoutineState>();
  state->owner = &owner;
  state->ownerAlive = owner.lifeToken();
  state->ownerName = owner.gameObject().name();
  state->root = routine.release();
  state->root.promise().state = state.get();
  state->leaf = state->root;
  // Stored before the first run, since the body may itself start routines or stop this one.
  routines_.push_back(state);
  // Like any call, a routine runs at once up to its first suspension.
  resume(*state);
  return RoutineHandle(state);
}

void RoutineScheduler::stopAllOf(const Component& owner) {
  for (auto& s : routines_) {
    if (s->owner == &owner) s->cancelled = true;
  }
}

bool RoutineScheduler::ready(const RoutineState& s, long long frame, double scaledTime, double realTime) const {
  // A wait that began this frame is first looked at on the next one.
  if (frame <= s.suspendFrame) return false;
  constexpr double epsilon = 1e-6;
  switch (s.wait) {
    case WaitKind::None: return false;
    case WaitKind::NextFrame: return true;
    case WaitKind::ScaledSeconds: return scaledTime + epsilon >= s.resumeAt;
    case WaitKind::RealSeconds: return realTime + epsilon >= s.resumeAt;
    case WaitKind::Until: return !s.predicate || s.predicate();
    case WaitKind::OtherRoutine: {
      auto other = s.awaited.lock();
      // An expired state means the awaited routine was already swept, which counts as ended.
      return !other || other->over();
    }
  }
  return false;
}

void RoutineScheduler::resume(RoutineState& s) {
  // The old wait is cleared before resuming because the body may record its next one during the
  // call; clearing afterwards would erase it.
  s.wait = WaitKind::None;
  s.predicate = nullptr;
  s.running = true;
  std::coroutine_handle<> leaf = std::exchange(s.leaf, {});
  leaf.resume();
  s.running = false;
}

void RoutineScheduler::tick(long long frame, double scaledTime, double realTime) {
  iterating_ = true;
  // Index loop: routines started while resuming are appended and looked at next frame.
  for (std::size_t i = 0; i < routines_.size(); ++i) {
    // The copied pointer keeps the state valid if a resumed routine starts another and the vector
    // reallocates.
    std::shared_ptr<RoutineState> s = routines_[i];
    if (s->over()) continue;
    if (!s->ownerAlive || !*s->ownerAlive) {
      s->cancelled = true;
      continue;
    }
    if (!s->leaf) continue;
    bool isReady = false;
    try {
      isReady = ready(*s, frame, scaledTime, realTime);
    } catch (const std::exception& e) {
      Debug::error("Routine on " + s->ownerName + " ended: its wait condition threw: " + e.what());
      s->cancelled = true;
    }
    if (isReady) resume(*s);
  }
  iterating_ = false;
  sweep();
}

void RoutineScheduler::sweep() {
  // Erasing during the tick would shift the indices its loop relies on.
  if (iterating_) return;
  std::erase_if(routines_, [](std::shared_ptr<RoutineState>& s) {
    // A routine that stops itself is still executing, and destroying a coroutine that is not
    // suspended is undefined; it waits for a later sweep.
    if (!s->over() || s->running) return false;
    // Destroying the root frame also destroys the awaited child routines held inside it.
    if (s->root) s->root.destroy();
    s->root = {};
    s->leaf = {};
    return true;
  });
}

std::size_t RoutineScheduler::liveCount() const {
  std::size_t n = 0;
  for (const auto& s : routines_) n += s->over() ? 0 : 1;
  return n;
}

}  // namespace hp
