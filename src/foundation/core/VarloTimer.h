#pragma once

#include "platform/core/Clock.h"

#include <functional>
#include <memory>

/// One interval timer with one listener, which runs on a thread of the clock. Any thread, the listener included.
/// Destroying it stops it; a listener call that is already under way runs to its end.
class VarloTimer {
public:
    explicit VarloTimer(int delayInMilliseconds, Platform::Clock& clock = Platform::clock());
    ~VarloTimer();
    VarloTimer(const VarloTimer&) = delete;
    VarloTimer& operator=(const VarloTimer&) = delete;

    void addListener(std::function<void()> onTickComplete, bool tickOnce);
    /// Arms a stopped timer for one full interval; changes nothing on an armed one.
    void Start();
    void Stop();
    /// Started, and neither stopped nor, when one-shot, fired since.
    bool isArmed() const;

private:
    struct State;
    std::shared_ptr<State> m_state;
};
