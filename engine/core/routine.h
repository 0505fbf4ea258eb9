#pragma once
// Timed routines: C++20 coroutines owned by a component, resumed by the world once per frame.
//
//   Routine Door::open() {
//     co_await wait(0.5f);          // scaled game time
//     co_await nextFrame();
//     co_await until([this] { return ready; });
//     co_await slide();             // another routine, run inline
//   }
//   startRoutine(open());
//
// Rules that keep them safe: a routine is a member function or a free function taking its
// arguments by value (no capturing lambdas as coroutines, no reference parameters that outlive
// a suspension). The world owns every suspended frame and destroys it when its owner is
// deactivated or destroyed, never while the scheduler is iterating.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace hp {

class Component;
struct RoutineState;

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle finished) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    RoutineState* state = nullptr;
    std::coroutine_handle<> continuation;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception();
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { reset(); }

  explicit operator bool() const { return bool(handle_); }
  Handle release() { return std::exchange(handle_, {}); }

  // Awaiting a routine from another runs it inline, resuming the caller when it finishes.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(Handle caller) noexcept;
  void await_resume() const noexcept {}

 private:
  explicit Routine(Handle h) : handle_(h) {}
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

enum class WaitKind { None, ScaledSeconds, RealSeconds, NextFrame, Until, OtherRoutine };

/// One started routine: the root frame, what it waits for, and who owns it.
struct RoutineState {
  Component* owner = nullptr;
  std::shared_ptr<const bool> ownerAlive;
  std::string ownerName;
  Routine::Handle root;
  std::coroutine_handle<> leaf;  // the innermost frame, suspended on a wait
  WaitKind wait = WaitKind::None;
  double resumeAt = 0;  // in scaled or real seconds, by `wait`
  long long suspendFrame = 0;
  std::function<bool()> predicate;
  std::weak_ptr<RoutineState> awaited;
  bool finished = false;
  bool cancelled = false;
  bool running = false;

  bool over() const { return finished || cancelled; }
};

/// What startRoutine returns: stops or awaits the routine; harmless once it has ended.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}
  bool running() const {
    auto s = state_.lock();
    return s && !s->over();
  }
  void stop() const;
  const std::weak_ptr<RoutineState>& state() const { return state_; }

  // co_await startRoutine(other()) waits until that routine has ended.
  bool await_ready() const noexcept { return !running(); }
  void await_suspend(Routine::Handle caller) const noexcept;
  void await_resume() const noexcept {}

 private:
  std::weak_ptr<RoutineState> state_;
};

struct WaitAwaiter {
  WaitKind kind;
  double seconds = 0;
  std::function<bool()> predicate;

  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle caller) noexcept;
  void await_resume() const noexcept {}
};

/// Resumes once `seconds` of scaled game time have passed (never while time scale is 0).
inline WaitAwaiter wait(double seconds) { return {WaitKind::ScaledSeconds, seconds, {}}; }
/// Resumes once `seconds` of real time have passed, whatever the time scale.
inline WaitAwaiter waitRealtime(double seconds) { return {WaitKind::RealSeconds, seconds, {}}; }
/// Resumes on the next frame.
inline WaitAwaiter nextFrame() { return {WaitKind::NextFrame, 0, {}}; }
/// Resumes on the first later frame on which `predicate` holds.
inline WaitAwaiter until(std::function<bool()> predicate) { return {WaitKind::Until, 0, std::move(predicate)}; }
/// Resumes on the first later frame on which `predicate` no longer holds.
inline WaitAwaiter waitWhile(std::function<bool()> predicate) {
  return {WaitKind::Until, 0, [p = std::move(predicate)] { return !p(); }};
}

/// Owns every started routine of a world and resumes them in the frame's routine phase.
class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;
  ~RoutineScheduler();

  RoutineHandle start(Component& owner, Routine routine);
  void stopAllOf(const Component& owner);
  /// Resumes every routine whose wait is over. `frame`, `scaledTime` and `realTime` are the
  /// current frame's clock.
  void tick(long long frame, double scaledTime, double realTime);
  /// Destroys the frames of routines that ended or were stopped; no-op while iterating.
  void sweep();
  std::size_t liveCount() const;

 private:
  bool ready(const RoutineState& s, long long frame, double scaledTime, double realTime) const;
  void resume(RoutineState& s);

  std::vector<std::shared_ptr<RoutineState>> routines_;
  bool iterating_ = false;
};

}  // namespace hp
