// Resumable routines: C++20 coroutines that wait seconds of game time between their steps.
//
//   Routine blink() { show(); co_await waitSeconds(0.5f); hide(); }
//
// A routine is owned by a component (Component::startRoutine) and ends with its object.
#pragma once
#include <exception>
#include <utility>

#include "platform/scene/coroutine.h"

namespace trigon {

class Routine {
 public:
  struct promise_type {
    float waitSeconds = 0;
    std::exception_ptr error;
    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { reset(); }

  bool valid() const { return bool(handle_); }
  bool done() const { return !handle_ || handle_.done(); }
  // Runs `h` to its next wait (or its end); rethrows an error raised inside. Takes the handle,
  // not the routine, whose holder may move while it runs.
  static void resume(Handle h) {
    h.resume();
    if (auto e = std::exchange(h.promise().error, nullptr)) std::rethrow_exception(e);
  }
  Handle handle() const { return handle_; }

 private:
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// co_await waitSeconds(s): resumes in the first frame in which s seconds of game time have
// passed; never in the frame that started the wait.
struct WaitSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept { h.promise().waitSeconds = seconds; }
  void await_resume() const noexcept {}
};
inline WaitSeconds waitSeconds(float seconds) {
  return {seconds};
}

}  // namespace trigon
