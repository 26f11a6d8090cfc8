#pragma once
#if __has_include(<coroutine>)
#include <coroutine>
namespace coro = std;
#else
// A standard library with only the pre-standard coroutine header (the web build's libc++ 13).
#include <experimental/coroutine>
namespace coro = std::experimental;
#endif
#include <functional>
#include <utility>

// A routine is a C++20 coroutine owned by a component and resumed by the engine:
//
//   Routine IEBlink() {
//     co_await WaitForSeconds(0.5f);   // game time: held while the time scale is 0
//     co_await NextFrame();            // exactly one frame
//     co_await WaitUntil([&] { return done; });
//     co_await IEOther();              // runs another routine to its end
//   }
//   StartCoroutine(IEBlink());
//
// A started routine runs at once up to its first wait. Waiting routines resume after the
// frame's updates (end-of-frame waits after drawing); see Engine.cpp for the frame order.
// A routine is stopped (its frame destroyed) when its component's object is deactivated or
// destroyed, or by StopAllCoroutines.
class Routine {
 public:
  enum class WaitKind { NextFrame, Seconds, SecondsRealtime, EndOfFrame, Until };
  struct Wait {
    WaitKind kind = WaitKind::NextFrame;
    double deadline = 0.0;        // Time::time or Time::unscaledTime the wait ends at
    long long afterFrame = 0;     // resumes only in a later frame than this one
    std::function<bool()> until;  // for WaitKind::Until
  };

  struct promise_type {
    Wait wait;
    coro::coroutine_handle<promise_type> child;   // the routine this one awaits, if any
    coro::coroutine_handle<promise_type> parent;  // the routine awaiting this one, if any

    Routine get_return_object() { return Routine(coro::coroutine_handle<promise_type>::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      coro::coroutine_handle<> await_suspend(coro::coroutine_handle<promise_type> h) noexcept {
        auto parent = h.promise().parent;
        if (parent) {
          parent.promise().child = {};
          return parent;
        }
        return coro::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : _h(h) {}
  Routine(Routine&& o) noexcept : _h(std::exchange(o._h, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      _h = std::exchange(o._h, {});
    }
    return *this;
  }
  ~Routine() { Reset(); }

  bool valid() const { return static_cast<bool>(_h); }
  bool done() const { return !_h || _h.done(); }
  // Gives up ownership of the frame (the scheduler takes it).
  Handle Release() { return std::exchange(_h, {}); }

  // Awaiting a routine runs it as a sub-routine; the awaiting routine resumes when it ends.
  bool await_ready() const noexcept { return !_h || _h.done(); }
  coro::coroutine_handle<> await_suspend(Handle parent) noexcept {
    _h.promise().parent = parent;
    parent.promise().child = _h;
    return _h;
  }
  void await_resume() const noexcept {}

 private:
  void Reset() {
    if (_h) _h.destroy();
    _h = {};
  }
  Handle _h;
};

// Awaitables. Each records its wait on the awaiting routine's promise.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

struct WaitForSeconds {
  explicit WaitForSeconds(float s) : seconds(s) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
  explicit WaitForSecondsRealtime(float s) : seconds(s) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

struct WaitForEndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

struct WaitUntil {
  explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
  std::function<bool()> predicate;
  bool await_ready() const { return predicate && predicate(); }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
