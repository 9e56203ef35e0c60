#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Varlo::Model {

struct StrategyCard {
    /// Also names the card's picture and text.
    std::string id;
    bool canUse = false;
    /// Player ids when selType is 1, places when it is 2.
    std::vector<int> options;
    int selType = 0;
};

struct TeamColor {
    std::uint8_t red, green, blue, alpha;

    bool operator==(const TeamColor&) const = default;
};

/// A player as the client shows it.
struct PlayerVO {
    /// White for no team.
    static TeamColor getTeamColor(int teamID);

    int playerID = 0;
    std::string avatar;
    int rank = 0;
    std::string username;
    std::string gender;
    bool vip = false;
    std::string externalID;
    std::string clientType;
    /// 1 to 4 in a team game, else 0.
    int teamID = 0;
    /// The key of the player's panel on the board.
    std::string viewID;
    std::string pawnID;
    std::string diceID;
    std::string houseID = "hdefault";
    std::string colorID;
    std::string PS4_OnlineID;
    bool hasJailCard = false;
    int money = 0;
    bool hasTurn = false;
    int placeIndex = 0;
    bool isOnline = false;
    std::string language;
    /// Put into the trade being prepared.
    int tradeMoney = 0;
    bool bancrpted = false;
    bool hasImmunity = false;
    bool immunityActive = false;
    bool replacedByRobot = false;
    bool trapped = false;
    bool inbed = false;
    /// Behind the bars of the jail cell; a player whom a card puts on that cell only visits.
    bool inJail = false;
    std::vector<StrategyCard> strategyCards;
};

} // namespace Varlo::Model
