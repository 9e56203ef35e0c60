#pragma once

#include "platform/ui/Component.h"

/// A line of text that fades in, stays for a moment and fades out: the status line, or a seat's chat balloon.
class StatusMono final : public Ui::Component {
public:
    using Component::Component;

    /// Replaces what is on show.
    void FadeIn(const std::string& text);

private:
    Ui::Routine fade();
};

using ChatBaloonMono = StatusMono;

/// A count-down bar.
class GreenBarMono final : public Ui::Component {
public:
    GreenBarMono(Ui::Node node, std::function<void()> onComplete);

    void start(double timeSecs);
    /// Stops and hides it, without completing.
    void clear();

private:
    using Component::start;
    Ui::Routine runDown(double timeSecs);

    std::function<void()> onComplete;
};
