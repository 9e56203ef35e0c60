#pragma once

#include "engine/robots/RobotMind.h"

namespace Varlo::Server {

/// What a robot does with its properties before it ends its turn.
class RobotSteward : public RobotMind {
public:
    using RobotMind::RobotMind;

    void finishTurn();

private:
    /// Gives the time that its doings need to be seen.
    int invest();
    bool build();
    void redeem();
    void travel();
    void raiseCash();
    bool sellBuildings();
};

} // namespace Varlo::Server
