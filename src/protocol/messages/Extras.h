#pragma once

#include "protocol/json/Archive.h"

namespace Varlo::Server {

/// A player's cosmetic choices.
struct Extras {
    std::string pawn;
    std::string dice;
    std::string PS4_OnlineID;
    std::string house;

    bool operator==(const Extras&) const = default;
    WIRE_FIELDS(pawn, dice, PS4_OnlineID, house)
};

} // namespace Varlo::Server
