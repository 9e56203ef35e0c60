#pragma once

#include "platform/ui/Component.h"

/// The handle on a SliderRow of a set-up form.
class SliderRow final : public Ui::Component {
public:
    using Component::Component;

    int value() const { return node().get("step").toInt(); }
    /// Clamped to the slider's range, so a stored value is safe to pass.
    void setValue(int value) const { node().set("value", value); }
    void setMaximum(int maximum) const { node().set("to", maximum); }
    void showText(const std::string& text) const { node().set("valueText", text); }
    void onChange(std::function<void()> handler) { on(node(), "stepChanged", std::move(handler)); }
};
