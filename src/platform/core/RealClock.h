#pragma once

#include "platform/core/TaskQueue.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace Platform {

/// Real time, with a small pool of threads that run the tasks.
class RealClock final : public Clock {
public:
    /// A speed above 1 makes time pass that many times faster.
    explicit RealClock(double speed = 1);
    ~RealClock() override;

    Milliseconds now() const override;
    std::chrono::system_clock::time_point date() const override;
    TaskID schedule(Milliseconds delay, std::function<void()> task) override;
    void cancel(TaskID task) override;

    /// Waits for the tasks under way and starts no more, so that what they use can be torn down.
    void stop();

private:
    void work();

    const std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
    const double m_speed;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    TaskQueue m_tasks;
    bool m_stopped = false;
    std::vector<std::thread> m_workers;
};

} // namespace Platform
