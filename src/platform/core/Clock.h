#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace Platform {

using Milliseconds = std::chrono::milliseconds;

/// The source of time and of delayed work. Frames, routines, tweens, timers and the date all read it, so replacing it
/// puts the whole game on virtual time.
class Clock {
public:
    using TaskID = std::uint64_t;

    virtual ~Clock() = default;

    /// Time since the clock was made. Never goes back.
    virtual Milliseconds now() const = 0;
    virtual std::chrono::system_clock::time_point date() const = 0;

    /// Runs the task once after the delay. Tasks start in order of due time, then of scheduling. What a task throws is
    /// logged as an exception and goes no further. Any thread. Ids are never 0.
    virtual TaskID schedule(Milliseconds delay, std::function<void()> task) = 0;

    /// Forgets a task that has not begun; otherwise does nothing. Any thread, also from inside a task.
    virtual void cancel(TaskID task) = 0;
};

/// The clock of the process: a RealClock unless a ScopedService<Clock> replaces it.
Clock& clock();

} // namespace Platform
