#include "foundation/core/VarloTimer.h"

#include <algorithm>
#include <mutex>
#include <utility>

struct VarloTimer::State : std::enable_shared_from_this<State> {
    State(Platform::Clock& source, Platform::Milliseconds delay) : clock(source), interval(delay) {}

    /// With the mutex held.
    void arm() {
        task = clock.schedule(interval, [weak = weak_from_this(), armedAs = ++generation] {
            if (const auto state = weak.lock())
                state->tick(armedAs);
        });
    }

    void tick(std::uint64_t armedAs) {
        std::unique_lock lock(mutex);
        if (armedAs != generation)
            return;
        task = 0;
        // Before the listener, which may throw, or stop the timer.
        if (!tickOnce)
            arm();
        const auto call = listener;
        lock.unlock();
        if (call)
            call();
    }

    Platform::Clock& clock;
    const Platform::Milliseconds interval;
    mutable std::mutex mutex;
    std::function<void()> listener;
    bool tickOnce = false;
    /// 0 while stopped.
    Platform::Clock::TaskID task = 0;
    /// Tells a tick that the clock had already taken up when Stop came too late to cancel it.
    std::uint64_t generation = 0;
};

VarloTimer::VarloTimer(int delayInMilliseconds, Platform::Clock& clock)
    : m_state(std::make_shared<State>(clock, Platform::Milliseconds(std::max(delayInMilliseconds, 1)))) {}

VarloTimer::~VarloTimer() {
    Stop();
}

void VarloTimer::addListener(std::function<void()> onTickComplete, bool tickOnce) {
    const std::lock_guard lock(m_state->mutex);
    // Swapped, so that the old listener is destroyed outside the lock.
    m_state->listener.swap(onTickComplete);
    m_state->tickOnce = tickOnce;
}

void VarloTimer::Start() {
    const std::lock_guard lock(m_state->mutex);
    if (m_state->task == 0)
        m_state->arm();
}

void VarloTimer::Stop() {
    const std::lock_guard lock(m_state->mutex);
    ++m_state->generation;
    if (m_state->task != 0)
        m_state->clock.cancel(std::exchange(m_state->task, 0));
}

bool VarloTimer::isArmed() const {
    const std::lock_guard lock(m_state->mutex);
    return m_state->task != 0;
}
