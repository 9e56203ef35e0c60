#pragma once

#include "engine/Constants.h"
#include "protocol/messages/Extras.h"

#include <string>
#include <vector>

// The records of a game on the device. Their members are the keys of the saved game, so none may be renamed.
namespace Varlo::Server {

/// People have ids above 0 and robots below; 0 is nobody.
constexpr bool isRobot(int playerID) {
    return playerID < 0;
}

enum RobotLevel { EASY_ROBOT, MEDIUM_ROBOT, HARD_ROBOT };

/// The game state of one player.
struct PlrData {
    /// The player's own amount, which stays as it was while it plays from a team's purse.
    int _money = 0;
    bool isFirstRoll = true;
    /// Times sent to jail since it last passed the start.
    int jailEntrances = 0;
    std::vector<std::string> strategyCards;
    int numDoublesRolledStats = 0;
    int numJailVisitsStats = 0;
    int rentsPaidStats = 0;
    int rentsReceivedStats = 0;
    /// What its properties were worth when it went bankrupt.
    int netWorthStats = 0;
    bool hitEnabled = false;
    bool hasImmunity = false;
    bool immunityActive = false;
    bool olympicSelection = false;
    bool lightingSelection = false;
    bool bedSelection = false;
    bool trapSelection = false;
    int teamID = 0;
    int robotLevel = EASY_ROBOT;
    /// What it can spend: its team's purse in a team game. Below 0 is debt. Only the Roster changes it.
    int money = 0;
    std::string colorID;
    bool hasJailCard = false;
    int placeIndex = 0;
    bool rolled = false;
    bool canFinish = false;
    bool traveled = false;
    bool finishSuccess = false;
    int numSequencedDoubles = 0;
    int jailNumTurnsSkip = 0;
    /// Turns still to sit out after a trap or a bed.
    int numTurnsSkip = 0;
    bool timedOut = false;
    bool timedOutRolling = false;
    bool bancrpted = false;
    /// Properties for which a person has refused a robot's offer.
    std::vector<std::string> robotNotOfferAgain;

    bool inJail() const { return jailNumTurnsSkip > 0; }
    bool inDebt() const { return money < 0; }

    bool operator==(const PlrData&) const = default;
    void fields(Wire::Archive& archive);
};

/// One seat of the roster.
struct ServerPlayer {
    int id = 0;
    std::string nickname;
    std::string avatar;
    std::string gender = "male";
    bool vip = false;
    std::string externalID = "0";
    std::string client;
    Extras extras;
    int rank = 1;
    PlrData customData;

    bool operator==(const ServerPlayer&) const = default;
    WIRE_FIELDS(id, nickname, avatar, gender, vip, externalID, client, extras, rank, customData)
};

/// A land, a station or a company.
struct ServerProperty {
    std::string type;
    std::string id;
    std::string colorID;
    /// Of a land by building level, of a station by the number of stations held; a company has none.
    std::vector<int> rents;
    int mortage = 0;
    int houseCost = 0;
    int hotelCost = 0;
    /// 0 while the hotel stands.
    int numHouses = 0;
    bool hasHotel = false;
    bool isMortaged = false;
    int ownerID = BANK;
    bool isLamp = false;
    std::string companyType;

    bool isLand() const { return type == std::string_view("land"); }
    bool isStation() const { return type == std::string_view("station"); }
    bool isCompany() const { return type == std::string_view("company"); }
    int price() const { return 2 * mortage; }
    int level() const { return hasHotel ? HOTEL_LEVEL : numHouses; }
    void setLevel(int level) {
        hasHotel = level == HOTEL_LEVEL;
        numHouses = hasHotel ? 0 : level;
    }

    bool operator==(const ServerProperty&) const = default;
    WIRE_FIELDS(type, id, colorID, rents, mortage, houseCost, hotelCost, numHouses, hasHotel, isMortaged, ownerID,
                isLamp, companyType)
};

/// The pending trade offer as the offered player sees it: it would `pay` and `give`, `receive` and `get`.
struct CurrentPlayerOffer {
    int fromPlayer = 0;
    int toPlayer = 0;
    int pay = 0;
    int receive = 0;
    std::vector<int> get;
    std::vector<int> give;

    bool operator==(const CurrentPlayerOffer&) const = default;
    WIRE_FIELDS(fromPlayer, toPlayer, pay, receive, get, give)
};

/// A robot's turn that waits for a person's answer to its offer for `landID`.
struct RobotFinishTurn {
    int id = 0;
    bool success = false;
    std::string landID;

    bool operator==(const RobotFinishTurn&) const = default;
    WIRE_FIELDS(id, success, landID)
};

} // namespace Varlo::Server
