#pragma once

#include "platform/ui/Component.h"

/// Asks once, from the second start on, whether the player likes the game, and then for a rating or for feedback.
class RateUs final : public Ui::Component {
public:
    RateUs(Ui::Node scene, std::function<void()> openFeedbackForm);

    void askIfDue();

private:
    void showRatePlease();
    void followUp(bool likesTheGame);

    std::function<void()> m_openFeedbackForm;
};
