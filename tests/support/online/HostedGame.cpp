/*
 * Runs the engine for one room and turns what it sends into commands that carry their addressee.
 * The constructor sets up the players and starts the game at once. From then on the engine's send
 * calls fill an outbox, which the owner empties through takeCommand. A briefing borrows the same
 * path: it makes the engine restore one player and catches the result before it reaches the
 * outbox.
 */
#include "support/online/HostedGame.h"

#include "protocol/Commands.h"

#include <set>

using namespace FireSocket::Packets;
using namespace Varlo::Server;

namespace Support {

namespace {

// The seats not taken by people go to robots: four seats and three people give one robot. The list
// of people must not be empty, because the first of them supplies the pawn and dice.
GameOptions optionsOf(const Table& table, const std::vector<WiFiDevice>& people) {
    return {.isBluetooth = true,
            .numRobots = table.numPlayers - static_cast<int>(people.size()),
            .startMoney = table.startMoney,
            .rules{.receiveRentInJail = table.rentInJail,
                   .profitFreeParking = table.profitFreeParking,
                   .preboughtLands = table.preboughtLands,
                   .fastMode = table.isFastGame,
                   .speedDice = table.speedDice,
                   .auctionMode = table.auctionMode,
                   .strategyCards = table.strategyCards,
                   .capitalWin = table.capitalWin,
                   .rentalWin = table.rentalWin},
            .gameType = table.roomGameTypeID,
            .selectedPawn = people.front().pawnID,
            .selectedDice = people.front().diceID};
}

} // namespace

// The engine receives this object and m_random by reference, so it is declared as the last member
// and built after everything its callbacks touch. The room id seeds the dice, so rooms with
// different ids start from different seeds.
HostedGame::HostedGame(const Table& table, const std::vector<WiFiDevice>& people)
    : m_firstPersonID(people.front().playerID), m_random(table.id),
      m_engine(optionsOf(table, people), {.sendManager = *this, .peers = this, .random = m_random}) {
    m_engine.setBluetoothPlayers(people);
    if (table.isTeam)
        m_engine.formTeams();
    m_engine.startGame();
}

// The public part of what a returning player is told.
std::vector<HostedGame::Command> HostedGame::briefing() {
    using namespace Commands;
    static const std::set<std::string> PUBLIC{PLAYERS_INFO_RESPONSE,
                                              START_RESPONSE,
                                              UPDATE_MONEY_RESPONSE,
                                              UPDATE_PROPERTIES_RESPONSE,
                                              CURRENT_PLR_TURN_RESPONSE,
                                              TRAP_BED,
                                              LIGHTING,
                                              OLYMPICS};
    std::vector<Command> commands;
    // The diversion is set and cleared within inspect, so m_briefing changes under the engine's
    // lock and no other send can slip into the local list.
    m_engine.inspect([&](const Varlo::Server::Game&) {
        m_briefing = &commands;
        m_engine.restoreWiFiGame(m_firstPersonID);
        m_briefing = nullptr;
    });
    // The restore also produces commands meant for that one player. Whatever is not on the public
    // list is dropped here and reaches no watcher.
    std::erase_if(commands, [](const Command& command) { return !PUBLIC.contains(command.name); });
    return commands;
}

// During a briefing the command goes to the waiting list instead of the outbox, so the player
// whose state is borrowed does not receive a second restore.
void HostedGame::sendTo(int clientID, std::string_view name, MessagePtr message) {
    Command command{std::string(name), std::move(message), clientID};
    if (m_briefing)
        m_briefing->push_back(std::move(command));
    else
        m_outbox.Add(std::move(command));
}

// Both addressee fields keep their 0, which deliver reads as everybody in the room.
void HostedGame::sendToParticipants(std::string_view name, MessagePtr message) {
    m_outbox.Add({std::string(name), std::move(message)});
}

void HostedGame::sendToOtherParticipants(int excludeClientID, std::string_view name, MessagePtr message) {
    m_outbox.Add({.name = std::string(name), .message = std::move(message), .exceptFor = excludeClientID});
}

} // namespace Support
