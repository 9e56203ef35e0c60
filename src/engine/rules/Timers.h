#pragma once

#include "platform/core/Clock.h"

#include <memory>
#include <mutex>
#include <vector>

namespace Varlo::Server {

/// The engine's delayed steps. Each runs under the engine's lock, and a cancelled one never runs, even if a thread of
/// the clock has already picked it up. Use and destroy this with the lock held.
class Timers {
    struct Step;

public:
    using Handle = std::weak_ptr<Step>;

    Timers(Platform::Clock& clock, std::shared_ptr<std::recursive_mutex> mutex);
    ~Timers();

    Handle after(int milliseconds, std::function<void()> run);
    /// Does nothing for a step that has run.
    void cancel(const Handle& handle);
    /// Runs a pending step at once instead of later. Does nothing for one that has run or was cancelled.
    void hurry(const Handle& handle);
    void cancelAll();
    /// Cancels all and takes no more.
    void close();

private:
    Platform::Clock& m_clock;
    std::shared_ptr<std::recursive_mutex> m_mutex;
    std::vector<std::shared_ptr<Step>> m_pending;
    bool m_closed = false;
};

} // namespace Varlo::Server
