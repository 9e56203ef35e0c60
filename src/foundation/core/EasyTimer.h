#pragma once

#include "platform/core/Clock.h"

#include <functional>

/// Delayed calls on a thread of the clock, optionally tied to the board scene that asked for them.
class EasyTimer {
public:
    /// Cancels a call that has not begun. Dropping the handle leaves the call scheduled.
    class Handle {
    public:
        Handle() = default;
        Handle(Platform::Clock& clock, Platform::Clock::TaskID task) : m_clock(&clock), m_task(task) {}

        void Dispose();
        explicit operator bool() const { return m_clock != nullptr; }

    private:
        Platform::Clock* m_clock = nullptr;
        Platform::Clock::TaskID m_task = 0;
    };

    /// With a delay of 0 the method runs at once, unchecked, and the handle is empty. With the view check it is skipped
    /// unless the board scene that was running when it was scheduled still is.
    static Handle SetTimeout(std::function<void()> method, int delayInMilliseconds, bool enableViewCheck);

    /// The generation of the running board scene, 0 when there is none. A generation is never used twice.
    static int CurrentViewIndex();
    static void enterView();
    static void leaveView();
};
