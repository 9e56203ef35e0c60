#pragma once

#include "platform/ui/Node.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace Ui {

/// A stepped routine: a coroutine that a component starts and that goes on between frames.
///
///     Ui::Routine Notice::hideAfter(double delay) {
///         co_await Ui::wait(delay);
///         node().hide();
///     }
///     startRoutine(hideAfter(2.3));
///
/// A routine may await another. Take parameters by value, and never make a routine of a lambda with captures.
/// g++ 12 miscompiles lambda and aggregate temporaries inside a co_await expression: name them first.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::exception_ptr failure;
        /// The routine that this one is waiting for.
        Routine* awaited = nullptr;
        /// The frame time at which it goes on.
        double wakeAt = 0;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    /// Runs up to the next wait, if the last one is over. False once the routine has ended.
    bool step();
    void rethrowFailure() const;

    bool await_ready() { return !step(); }
    void await_suspend(Handle caller) { caller.promise().awaited = this; }
    void await_resume() const { rethrowFailure(); }

private:
    explicit Routine(Handle handle) : m_handle(handle) {}

    Handle m_handle;
};

class Wait {
public:
    explicit Wait(double seconds) : m_seconds(seconds) {}
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const {}

private:
    double m_seconds;
};

/// Goes on in the first later frame by which that many seconds have passed.
inline Wait wait(double seconds) {
    return Wait(seconds);
}

inline Wait nextFrame() {
    return Wait(0);
}

/// Seconds on the platform clock at which the current frame began.
double frameTime();

enum class Ease {
    Linear,
    InOutSine,
    InOutCubic,
    InQuad,
    OutQuad,
    OutCubic,
    InQuart,
    OutExpo,
    OutBack,
    OutBounce,
    InElastic
};

/// Calls step with the eased progress once a frame, beginning with 0 at once and ending with exactly 1.
Routine tween(double seconds, Ease ease, std::function<void(double)> step);
/// Moves a number or 3D vector property from where it is to the target. Ends early if the object is destroyed.
Routine tweenTo(Node node, const char* property, Value target, double seconds, Ease ease = Ease::Linear);

} // namespace Ui
