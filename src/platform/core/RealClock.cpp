/*
 * Runs scheduled tasks on a few worker threads that share one queue under m_mutex. A worker sleeps
 * until the earliest task is due, then takes it out and runs it unlocked, so a task may schedule
 * or cancel others. A task must not call stop, which joins the workers.
 */
#include "platform/core/RealClock.h"

#include "platform/core/Log.h"
#include "platform/core/Service.h"

namespace Platform {

namespace {
constexpr int POOL_SIZE = 3;
}

Clock& clock() {
    return ScopedService<Clock>::currentOr<RealClock>();
}

RealClock::RealClock(double speed) : m_speed(speed) {
    for (int i = 0; i < POOL_SIZE; ++i)
        m_workers.emplace_back([this] { work(); });
}

RealClock::~RealClock() {
    stop();
    // One at a time: what a task holds may cancel other tasks as it goes.
    while (m_tasks.size() > 0)
        m_tasks.takeNext();
}

void RealClock::stop() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopped = true;
    }
    m_changed.notify_all();
    for (std::thread& worker : m_workers)
        worker.join();
    // A second call, as from the destructor, finds nothing left to join.
    m_workers.clear();
}

Milliseconds RealClock::now() const {
    return std::chrono::duration_cast<Milliseconds>((std::chrono::steady_clock::now() - m_start) * m_speed);
}

std::chrono::system_clock::time_point RealClock::date() const {
    return std::chrono::system_clock::now();
}

Clock::TaskID RealClock::schedule(Milliseconds delay, std::function<void()> task) {
    const std::lock_guard lock(m_mutex);
    // Wakes the workers because the new task may be due before the one they wait for. They cannot
    // look at the queue until this lock is released, with the task in it.
    m_changed.notify_all();
    return m_tasks.add(now() + delay, std::move(task));
}

void RealClock::cancel(TaskID task) {
    TaskQueue::Task destroyedAfterUnlock;
    const std::lock_guard lock(m_mutex);
    // A task that a worker has already taken is no longer in the queue and runs on.
    destroyedAfterUnlock = m_tasks.remove(task);
}

void RealClock::work() {
    std::unique_lock lock(m_mutex);
    while (!m_stopped) {
        const auto due = m_tasks.nextDue();
        if (!due) {
            m_changed.wait(lock);
        } else if (const Milliseconds left = *due - now(); left.count() > 0) {
            // Clock time becomes real time: at speed 10, 500 ms left are a wait of 50 ms.
            m_changed.wait_for(lock, left / m_speed);
        } else {
            TaskQueue::Task task = m_tasks.takeNext();
            lock.unlock();
            guarded(task);
            // Destroyed before locking again, since what the task holds may call the clock.
            task = nullptr;
            lock.lock();
        }
    }
}

} // namespace Platform
