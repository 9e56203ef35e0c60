#pragma once

#include "platform/core/Clock.h"

#include <map>
#include <optional>
#include <unordered_map>

namespace Platform {

/// The tasks of a clock, in the order they fall due. Not locked: the clock does that.
class TaskQueue {
public:
    using Task = std::function<void()>;

    Clock::TaskID add(Milliseconds due, Task task);
    /// Hands the task back (empty if unknown) so that the caller can destroy it outside its lock.
    Task remove(Clock::TaskID id);
    std::optional<Milliseconds> nextDue() const;
    Task takeNext();
    std::size_t size() const { return m_tasks.size(); }

private:
    std::map<std::pair<Milliseconds, Clock::TaskID>, Task> m_tasks;
    std::unordered_map<Clock::TaskID, Milliseconds> m_dueByID;
    Clock::TaskID m_lastID = 0;
};

} // namespace Platform
