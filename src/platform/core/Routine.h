// Timed routines as C++20 coroutines.
//
//   Routine Blink::run() {
//       co_await wait(0.5f);      // game time: stands still while paused
//       co_await endOfFrame();    // after rendering, before removals
//   }
//   startRoutine(run());
//
// A routine's first part runs at once, inside startRoutine. Each later part
// runs in the frame's routine phase (waits) or end-of-frame phase. An
// exception ends the routine; the engine logs it. Deactivating or
// destroying the owner's object, or loading a scene that removes it, stops
// the routine for good. A Routine not handed to startRoutine never runs.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace tv {

class Routine {
  public:
    enum class Wait { None, Time, EndOfFrame };

    struct promise_type {
        Wait wait = Wait::None;
        float seconds = 0;  // for Wait::Time, relative to when it began waiting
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
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }

    Handle release() { return std::exchange(h_, {}); }

  private:
    Handle h_;
};

// Awaitables.
struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = Routine::Wait::Time;
        h.promise().seconds = seconds;
    }
    void await_resume() const noexcept {}
};
struct WaitEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = Routine::Wait::EndOfFrame;
    }
    void await_resume() const noexcept {}
};

inline WaitSeconds wait(float seconds) {
    return {seconds};
}
inline WaitEndOfFrame endOfFrame() {
    return {};
}

}  // namespace tv
