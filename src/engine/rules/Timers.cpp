/*
 * Runs delayed steps from a clock. m_pending alone owns them between calls, while callers and the
 * clock's callbacks hold weak handles. Taking a step out of that list is thus what ends it: once
 * it has run, been hurried or been cancelled, a late callback finds its handle expired and does
 * nothing.
 */
#include "engine/rules/Timers.h"

namespace Varlo::Server {

struct Timers::Step {
    std::function<void()> run;
    Platform::Clock::TaskID task = 0;
};

Timers::Timers(Platform::Clock& clock, std::shared_ptr<std::recursive_mutex> mutex)
    : m_clock(clock), m_mutex(std::move(mutex)) {}

Timers::~Timers() {
    cancelAll();
}

Timers::Handle Timers::after(int milliseconds, std::function<void()> run) {
    if (m_closed)
        return {};
    const std::shared_ptr<Step>& step = m_pending.emplace_back(std::make_shared<Step>(Step{std::move(run)}));
    // The callback shares ownership of the mutex, so it can still lock it when this object is
    // gone.
    step->task = m_clock.schedule(Platform::Milliseconds(milliseconds), [this, mutex = m_mutex, handle = Handle(step)] {
        const std::lock_guard lock(*mutex);
        // Only m_pending keeps a step alive, so a live step proves that `this` is alive too.
        if (const std::shared_ptr<Step> due = handle.lock()) {
            // Taken out first, because a step may itself call cancelAll, as one that ends a turn
            // does; `due` keeps its function alive meanwhile.
            std::erase(m_pending, due);
            due->run();
        }
    });
    return step;
}

void Timers::cancel(const Handle& handle) {
    if (const std::shared_ptr<Step> step = handle.lock()) {
        m_clock.cancel(step->task);
        std::erase(m_pending, step);
    }
}

void Timers::hurry(const Handle& handle) {
    if (const std::shared_ptr<Step> step = handle.lock()) {
        // The local `step` outlives its removal from the list.
        cancel(handle);
        step->run();
    }
}

void Timers::cancelAll() {
    for (const std::shared_ptr<Step>& step : m_pending)
        m_clock.cancel(step->task);
    m_pending.clear();
}

void Timers::close() {
    cancelAll();
    m_closed = true;
}

} // namespace Varlo::Server
