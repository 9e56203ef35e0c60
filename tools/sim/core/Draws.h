#pragma once

#include "engine/SinglePlayerController.h"
#include "player/ScriptedPlayer.h"

namespace Sim {

using namespace Varlo::Server;

struct Setup {
    GameOptions options;
    std::vector<int> robotLevels;
    /// Of a Wi-Fi game, the host first.
    std::vector<WiFiDevice> devices;
};

Setup plainSetup();
Setup drawSetup(Platform::Random& random);

/// Any request at all, with values near enough to the game's that some get past the first checks.
Move drawHostileMove(Platform::Random& random, const GameState& game);
/// A person of that game, more often the one whose turn it is, or an id that is nobody's.
int drawHostileSender(Platform::Random& random, const GameState& game);

} // namespace Sim
