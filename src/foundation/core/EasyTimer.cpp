#include "foundation/core/EasyTimer.h"

#include "foundation/core/Utils.h"

#include <atomic>

namespace {
std::atomic<int> lastViewIndex = 0;
std::atomic<int> currentViewIndex = 0;
} // namespace

void EasyTimer::Handle::Dispose() {
    if (m_clock)
        m_clock->cancel(m_task);
}

EasyTimer::Handle EasyTimer::SetTimeout(std::function<void()> method, int delayInMilliseconds, bool enableViewCheck) {
    if (delayInMilliseconds <= 0) {
        method();
        return {};
    }
    auto checked = [method = std::move(method), enableViewCheck, viewIndexAtStart = CurrentViewIndex()] {
        if (enableViewCheck && (viewIndexAtStart == 0 || viewIndexAtStart != CurrentViewIndex()))
            Utils::trace("[WARNING] EasyTimer wants to call function on old view");
        else
            method();
    };
    Platform::Clock& clock = Platform::clock();
    return {clock, clock.schedule(Platform::Milliseconds(delayInMilliseconds), std::move(checked))};
}

int EasyTimer::CurrentViewIndex() {
    return currentViewIndex;
}

void EasyTimer::enterView() {
    currentViewIndex = ++lastViewIndex;
}

void EasyTimer::leaveView() {
    currentViewIndex = 0;
}
