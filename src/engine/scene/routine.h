// Delayed steps written as coroutines.
//
//   Routine Splash::CloseLater() {
//       co_await Seconds(3.5f);   // scaled game time: stands still while the game is paused
//       Close();
//   }
//   StartRoutine(CloseLater());
//
// A routine belongs to the component that started it and ends when that component is disabled or
// destroyed. It runs at once up to its first wait; the engine resumes it in the frame in which the
// wait is over, after the frame steps (see engine.h). A routine may await another routine.
//
// With g++ 12, never co_await an expression that holds a temporary owning memory (a lambda with
// captures, a string): put it in a named local first.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace marrow {

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { None, Frame, GameTime, RealTime, Condition, Child };
    Kind kind = Kind::None;
    double until = 0;                 // GameTime, RealTime: the clock value to reach
    long long frame = 0;              // Frame: the frame number after which to resume
    std::function<bool()> condition;  // Condition: resume once it returns true
    std::coroutine_handle<> child;    // Child: resume once that routine is done
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, nullptr);
        }
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    bool valid() const { return static_cast<bool>(handle_); }
    Handle release() { return std::exchange(handle_, nullptr); }

    // Awaiting a routine runs it as a child of the awaiting one.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    template <class P>
    bool await_suspend(std::coroutine_handle<P> parent) {
        child_ = handle_;
        // Run the child up to its first wait; if it finishes at once, the parent goes on.
        child_.resume();
        if (child_.done()) return false;
        parent.promise().wait = RoutineWait{RoutineWait::Kind::Child, 0, 0, {}, child_};
        return true;
    }
    void await_resume() const {
        if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
    }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
    Handle child_;
};

// The awaitable form of every wait; made by the functions below.
struct Wait {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};

// Waits this many seconds of scaled game time.
Wait Seconds(double seconds);
// Waits this many seconds of real time, which runs on while the game is paused.
Wait RealSeconds(double seconds);
// Waits for the next frame.
Wait NextFrame();
// Resumes in the first frame in which the condition holds (checked once a frame).
Wait Until(std::function<bool()> condition);

}  // namespace marrow
