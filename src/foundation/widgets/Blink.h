#pragma once

#include "platform/ui/Component.h"

/// Flips its object's visibility, or whether it can be pressed.
class Blink final : public Ui::Component {
public:
    struct Settings {
        double interval = 0.5;
        double startDelay = 0.2;
        /// Seconds after which the object is left hidden, or usable. 0 blinks for ever.
        double duration = 0;
        bool defaultState = true;
        bool interactableMode = false;
        /// The id of a sound for every flip.
        std::string clip;
    };

    Blink(Ui::Node node, Settings settings);

    void StartBlink();
    /// Leaves the object as the end of the duration would.
    void stop();

private:
    Ui::Routine flipForEver();
    const char* property() const { return m_settings.interactableMode ? "enabled" : "visible"; }

    Settings m_settings;
};
