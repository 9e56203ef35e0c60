/*
 * Orders tasks by due time and then by ID, so that equal times keep the order of adding; a second
 * map finds the due time from the ID, and both change together.
 */
#include "platform/core/TaskQueue.h"

namespace Platform {

Clock::TaskID TaskQueue::add(Milliseconds due, Task task) {
    const Clock::TaskID id = ++m_lastID;
    m_tasks.emplace(std::pair(due, id), std::move(task));
    m_dueByID.emplace(id, due);
    return id;
}

TaskQueue::Task TaskQueue::remove(Clock::TaskID id) {
    const auto entry = m_dueByID.extract(id);
    return entry ? std::move(m_tasks.extract({entry.mapped(), id}).mapped()) : Task();
}

std::optional<Milliseconds> TaskQueue::nextDue() const {
    if (m_tasks.empty())
        return std::nullopt;
    return m_tasks.begin()->first.first;
}

// The queue must not be empty.
TaskQueue::Task TaskQueue::takeNext() {
    return remove(m_tasks.begin()->first.second);
}

} // namespace Platform
