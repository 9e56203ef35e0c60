#pragma once

#include "platform/core/TaskQueue.h"

#include <atomic>
#include <mutex>

namespace Platform {

/// Time that moves only when told to. Tasks run on the thread that moves it.
class VirtualClock final : public Clock {
public:
    ~VirtualClock() override;

    Milliseconds now() const override { return m_now; }
    std::chrono::system_clock::time_point date() const override { return m_epoch + now(); }
    TaskID schedule(Milliseconds delay, std::function<void()> task) override;
    void cancel(TaskID task) override;

    /// Moves time on, stopping at each task that falls due on the way.
    void advance(Milliseconds duration);
    /// Jumps to the next task and runs it. False when nothing is scheduled.
    bool runNext();
    std::size_t pendingTasks() const;
    void setDate(std::chrono::system_clock::time_point date) { m_epoch = date - now(); }

private:
    bool runNextDueBy(Milliseconds limit);

    std::atomic<Milliseconds> m_now{Milliseconds(0)};
    std::chrono::system_clock::time_point m_epoch =
        std::chrono::sys_days(std::chrono::year(2030) / std::chrono::May / 15) + std::chrono::hours(12);
    mutable std::mutex m_mutex;
    TaskQueue m_tasks;
};

} // namespace Platform
