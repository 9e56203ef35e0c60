#pragma once

#include "engine/robots/RobotMind.h"

namespace Varlo::Server {

/// Which strategy card a robot plays in place of its roll.
class RobotCards : public RobotMind {
public:
    using RobotMind::RobotMind;

    std::optional<PlayStrategyCardRequestCmd> getAIStrategyCard() const;

private:
    /// The selection to play the card with, if there is a reason to play it now.
    std::optional<int> occasionFor(const StrategyCardCmd& card) const;
    std::optional<int> landThatCompletesGroup(const std::vector<int>& cells) const;
};

} // namespace Varlo::Server
