/*
 * Runs scheduled tasks in simulated time, on the thread that calls advance() or runNext(). Both go
 * through runNextDueBy(), which sets the time to a task's due moment before running it. The mutex
 * guards the task queue but is not held while a task runs.
 */
#include "platform/core/VirtualClock.h"

#include "platform/core/Log.h"

namespace Platform {

VirtualClock::~VirtualClock() {
    // One at a time: what a task holds may cancel other tasks as it goes.
    while (m_tasks.size() > 0)
        m_tasks.takeNext();
}

Clock::TaskID VirtualClock::schedule(Milliseconds delay, std::function<void()> task) {
    const std::lock_guard lock(m_mutex);
    return m_tasks.add(now() + delay, std::move(task));
}

void VirtualClock::cancel(TaskID task) {
    // Declared before the lock, so it is destroyed after the unlock. What the task holds may call
    // cancel() as it goes, which would deadlock under the mutex.
    TaskQueue::Task destroyedAfterUnlock;
    const std::lock_guard lock(m_mutex);
    destroyedAfterUnlock = m_tasks.remove(task);
}

void VirtualClock::advance(Milliseconds duration) {
    const Milliseconds end = now() + duration;
    while (runNextDueBy(end)) {
    }
    // A task may itself have moved the clock beyond the end, and time must not go back.
    m_now = std::max(now(), end);
}

bool VirtualClock::runNext() {
    return runNextDueBy(Milliseconds::max());
}

std::size_t VirtualClock::pendingTasks() const {
    const std::lock_guard lock(m_mutex);
    return m_tasks.size();
}

bool VirtualClock::runNextDueBy(Milliseconds limit) {
    std::unique_lock lock(m_mutex);
    const auto due = m_tasks.nextDue();
    if (!due || *due > limit)
        return false;
    // A task can be overdue, for instance after a negative delay; it then runs at the present
    // time.
    m_now = std::max(now(), *due);
    const TaskQueue::Task task = m_tasks.takeNext();
    // Lets the task schedule or cancel others, which takes the same mutex.
    lock.unlock();
    guarded(task);
    return true;
}

} // namespace Platform
