#pragma once

#include "engine/rules/Rule.h"
#include "protocol/messages/SpecialField.h"

namespace Varlo::Server {

/// The roulette: the more chambers a player loads, the higher the prize and the likelier the end of its game.
class Roulette : Rule {
public:
    using Rule::Rule;

    void onShoot(int senderID, const ShootRequest& request);
};

} // namespace Varlo::Server
