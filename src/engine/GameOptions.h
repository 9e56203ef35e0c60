#pragma once

#include <string>

namespace Varlo::Server {

/// The switches and targets that a game is played by.
struct RoomRules {
    bool receiveRentInJail = false;
    /// The small tax collects on the parking cell, for the next player who stops there.
    bool profitFreeParking = false;
    bool preboughtLands = false;
    /// A person's turn ends by itself.
    bool fastMode = false;
    bool speedDice = false;
    /// Every property goes to auction instead of being sold at its price.
    bool auctionMode = false;
    bool strategyCards = false;
    /// The money that wins, and the rent income that wins; 0 for no target.
    int capitalWin = 0;
    int rentalWin = 0;
    /// Takes effect with 4, 6 or 8 players on one device.
    bool isTeams = false;
};

/// How a game is set up. One that is restored needs only the mode and the selected dice.
struct GameOptions {
    // With neither of these it is a solo game.
    bool isPassToPlayer = false;
    bool isBluetooth = false;
    /// Seats, robots included; 2 to 8. A Wi-Fi game counts its devices instead.
    int numPlayers = 2;
    /// Robots in a pass-and-play or Wi-Fi game. In a solo game every seat but the first is one.
    int numRobots = 0;
    int startMoney = 0;
    RoomRules rules;
    /// The name of the board; an unknown one means "regular".
    std::string gameType = "regular";
    /// The choices of the device's own player. In pass-and-play the dice go round with the device.
    std::string selectedPawn;
    std::string selectedDice;
    /// Scripted dice and unshuffled decks.
    bool tutorialMode = false;
    /// Who opens a tutorial game; 0 leaves it to chance.
    int firstPlayerID = 0;
};

} // namespace Varlo::Server
