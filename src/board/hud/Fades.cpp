/*
 * Runs two timed displays as coroutines: a text that fades in and out, and a bar that drains and
 * then calls back. Each stops its running routine before starting another, so an old one cannot
 * hide or complete the new display.
 */
#include "board/hud/Fades.h"

void StatusMono::FadeIn(const std::string& text) {
    stopRoutines();
    node().setText(text);
    startRoutine(fade());
}

Ui::Routine StatusMono::fade() {
    node().set("opacity", 0);
    node().show();
    co_await Ui::tweenTo(node(), "opacity", 1, 0.5, Ui::Ease::OutExpo);
    // With the two half-second fades, a text is on show for about three seconds.
    co_await Ui::wait(2);
    co_await Ui::tweenTo(node(), "opacity", 0, 0.5);
    node().hide();
}

GreenBarMono::GreenBarMono(Ui::Node node, std::function<void()> onComplete)
    : Component(std::move(node)), onComplete(std::move(onComplete)) {
    clear();
}

void GreenBarMono::start(double timeSecs) {
    stopRoutines();
    node().set("fillAmount", 1);
    node().show();
    startRoutine(runDown(timeSecs));
}

void GreenBarMono::clear() {
    stopRoutines();
    node().hide();
}

Ui::Routine GreenBarMono::runDown(double timeSecs) {
    co_await Ui::tweenTo(node(), "fillAmount", 0, timeSecs);
    if (onComplete)
        onComplete();
}
