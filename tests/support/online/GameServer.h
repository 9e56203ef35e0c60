#pragma once

#include "support/online/HostedGame.h"
#include "support/online/Switchboard.h"

#include <set>

namespace Support {

/// Stands in for the game server: rooms, their games and their watchers. It serves on a thread of its own, and its
/// games run on the platform's clock. Account ids must be 10 or more.
class GameServer final : public Switchboard {
public:
    using Table = FireSocket::Packets::Table;

    explicit GameServer(int port = 0);
    ~GameServer();

    /// Serves what has arrived. Virtual time that calls it every frame does not run away from the server.
    void pump();

    /// An empty room with the board, seats and rules of that table; gives its id.
    int openRoom(Table table, std::string password = "");
    /// Seats a player who is online.
    void seat(int roomID, int playerID);
    /// Calls the seated players to the board. The game begins when all of them are ready.
    void startRoom(int roomID, int tourStartsIn = 0);
    std::vector<Table> tables() const;
    /// The game of that room as it stands; it must have begun.
    Varlo::Server::GameState gameOf(int roomID);

    /// Called under lock(), with the ids from last to first.
    std::function<void(int roomID, const std::vector<int>& order)> onGameOver;

private:
    struct Room {
        Table table;
        std::string password;
        /// Who has the board open, with their pawn and dice.
        std::map<int, Varlo::Server::Extras> present;
        /// Who has left the game for good.
        std::set<int> leavers;
        std::unique_ptr<HostedGame> game;
        bool isOver = false;
    };

    Room* findRoom(int roomID);
    void sendTables(Client& to, const std::function<bool(const Table&)>& isWanted) const;
    void announce(const Room& room);
    void addSeat(Room& room, int playerID, const std::string& nickname);
    void unseat(Room& room, int playerID);
    void onNewTable(Client& from, const Request& request);
    void onJoinTable(Client& from, const Request& request);
    void onAddRobot(Client& from, const Request& request);
    void onFindRoom(Client& from, const Request& request);
    void onUpdateTeams(Client& from, const Request& request);
    void onStartTeamGame(Client& from, const Request& request);
    void onGone(int playerID) override;

    void onReady(Client& from, const Request& request);
    void onWatch(Client& from, const Request& request);
    void onGameRequest(Client& from, const Request& request);
    void onLeave(Client& from, const Request& request);
    void beginGame(Room& room);
    void relayCommands(Room& room);
    void deliver(const Room& room, const HostedGame::Command& command);

    std::map<int, Room> m_rooms;
    int m_lastRoomID = 40;
    int m_seekerID = 0;
    std::jthread m_thread;
};

} // namespace Support
