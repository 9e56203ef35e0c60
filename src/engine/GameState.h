#pragma once

#include "engine/Tables.h"

#include <optional>
#include <stdexcept>

namespace Varlo::Server {

struct UnreadableSave : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// No set-up or device gives a player a longer name, in characters.
constexpr std::size_t LONGEST_NICKNAME = 40;

/// The saved game. It is a stored format: old texts must stay readable, and a key they lack keeps its default.
struct GameState {
    /// Who may sit at the resumed game: a game of this device alone seats the owner among robots, a Wi-Fi host's
    /// seats its guests too. A pass-and-play save says so itself.
    enum class Seating { Open, Solo };
    /// The board and the engine must both hold a save to the same seating, or one could refuse what the other took.
    static constexpr Seating seatingOf(bool isWiFi) { return isWiFi ? Seating::Open : Seating::Solo; }

    std::vector<ServerPlayer> players;
    /// Who holds the device.
    int selfID = 0;
    std::string mapName = "regular";
    std::vector<ServerProperty> properties = propertyTable();
    std::optional<RobotFinishTurn> robotFinishTurnPending;
    /// The players still in the game. The turn walks it backwards.
    std::vector<int> places;
    int currentPlayerID = 0;
    int currentTurnSecs = 0;
    std::vector<std::string> communityCards{BASE_COMMUNITY_CARDS.begin(), BASE_COMMUNITY_CARDS.end()};
    std::vector<std::string> chanceCards{BASE_CHANCE_CARDS.begin(), BASE_CHANCE_CARDS.end()};
    int dice1Value = 0;
    int dice2Value = 0;
    int dice3Value = 0;
    std::optional<CurrentPlayerOffer> currentPlayerOffer;
    /// The players who are out, first out first.
    std::vector<int> gameOverOrder;
    int startMoney = 0;
    /// 0 when no auction runs.
    int currentBidderID = 0;
    int highestBidderID = 0;
    int biddingForLandID = 0;
    std::vector<int> bidOrder;
    /// The highest bid by place key.
    Wire::Map<std::string, int> bids;
    bool isPassToPlayer = false;
    bool receiveRentInJail = false;
    bool profitFreeParking = false;
    int freeParkingMoney = 0;
    bool fastMode = false;
    bool speedDice = false;
    bool auctionMode = false;
    bool strategyCards = false;
    int capitalWin = 0;
    int rentalWin = 0;
    int numRobots = 0;
    std::string startTime;
    bool isTeams = false;
    /// By team id, from index 1. It holds over the members' own `money`.
    std::vector<int> teamsMoney;
    // The marked cells. No lightning or olympics is 0, since the start cell can hold neither.
    int lightingLandID = 0;
    int trapLandID = NO_CELL;
    int bedLandID = NO_CELL;
    int olympicsLandID = 0;

    /// The game in the text, fit to be restored. Throws UnreadableSave, saying what is wrong.
    static GameState read(std::string_view text, Seating seating = Seating::Open);
    std::string write() const;
    /// Throws UnreadableSave unless the game can be played on.
    void validate(Seating seating = Seating::Open) const;

    /// Null for an id that the roster lacks.
    const ServerPlayer* player(int id) const;

    bool operator==(const GameState&) const = default;
    WIRE_FIELDS(players, selfID, mapName, properties, robotFinishTurnPending, places, currentPlayerID, currentTurnSecs,
                communityCards, chanceCards, dice1Value, dice2Value, dice3Value, currentPlayerOffer, gameOverOrder,
                startMoney, currentBidderID, highestBidderID, biddingForLandID, bidOrder, bids, isPassToPlayer,
                receiveRentInJail, profitFreeParking, freeParkingMoney, fastMode, speedDice, auctionMode, strategyCards,
                capitalWin, rentalWin, numRobots, startTime, isTeams, teamsMoney, lightingLandID, trapLandID, bedLandID,
                olympicsLandID)
};

} // namespace Varlo::Server
