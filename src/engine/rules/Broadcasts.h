#pragma once

#include "engine/rules/Rule.h"
#include "protocol/messages/Standings.h"
#include "protocol/messages/Turn.h"

namespace Varlo::Server {

/// The commands that tell the players how the game stands.
class Broadcasts : Rule {
public:
    using Rule::Rule;

    void sendPlayersMoney(int delay) const;
    void sendPlayersProperties(int delay) const;
    /// Both, at once.
    void sendStandings() const;
    void sendPlayOptions(int playerID, int delay = 0) const;

    PlayersInfoCmd playersInfo() const;
    /// The rules, seats and colours; a new game and a resumed one each add their own.
    StartCmd settings() const;
    UpdateMoneyCmd money() const;
    UpdatePropertiesCmd getPropertiesCommandData() const;
    PlayOptionsCmd getPlayOptions(int playerID) const;
    CurrentPlayerCmd currentPlayer(bool enableRoll) const;

private:
    std::vector<PropertyCmd> propertyRows(int ownerID) const;
};

} // namespace Varlo::Server
