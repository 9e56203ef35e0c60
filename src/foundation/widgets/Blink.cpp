/*
 * A coroutine waits for the start delay, then toggles one property at every interval until the
 * routines are stopped.
 */
#include "foundation/widgets/Blink.h"

#include "foundation/SoundUtils.h"

Blink::Blink(Ui::Node node, Settings settings) : Component(std::move(node)), m_settings(std::move(settings)) {
    this->node().setShown(m_settings.defaultState);
}

void Blink::StartBlink() {
    stopRoutines();
    startRoutine(flipForEver());
    if (m_settings.duration > 0)
        after(m_settings.duration, [this] { stop(); });
}

void Blink::stop() {
    stopRoutines();
    // The mode flag doubles as the final value: false hides the object, true lets it be pressed.
    node().set(property(), m_settings.interactableMode);
}

Ui::Routine Blink::flipForEver() {
    co_await Ui::wait(m_settings.startDelay);
    for (;;) {
        node().set(property(), !node().get(property()).toBool());
        if (!m_settings.clip.empty())
            SoundUtils::instance().playSound(m_settings.clip);
        co_await Ui::wait(m_settings.interval);
    }
}
