#pragma once

#include "support/net/WebServer.h"

#include <set>

namespace Support {

/// The web service's friends, rankings and tournaments, as routes on a server that must outlive it. Any thread.
class SocialService {
public:
    struct Player {
        int id = 0;
        std::string nickname;
        int elo = 1000;
        int wins = 0;
        std::string platform = "android";
        /// Tournaments take only players who have one.
        std::string email = "player@varlo.invalid";
    };

    struct Tournament {
        int id = 0;
        std::string name;
        std::string board = "regular";
        /// JSON text.
        std::string rules = R"({"startMoney":2000})";
        std::string date = "2024-05-01 20:00:00";
        int startsIn = 3600;
        int maxPlayers = 8;
        int vipDays = 0;
        int credits = 0;
        int elo = 0;
        /// By place, once it has finished.
        std::vector<int> players;
        bool finished = false;
    };

    explicit SocialService(WebServer& server);

    void addPlayer(const Player& player);
    /// A blank one for an unknown id.
    Player player(int id) const;

    /// As if `myID` had sent that action: "add", "approve", "block"... Gives the reply.
    std::string act(int myID, const std::string& action, int otherID);
    void befriend(int a, int b);
    bool areFriends(int a, int b) const;

    /// Adds it, or replaces the one with its id.
    void put(const Tournament& tournament);
    /// A blank one for an unknown id.
    Tournament tournament(int id) const;

    /// Undoes the routes that a test has laid over the service's own.
    void restoreRoutes();

private:
    struct Books;

    WebServer& m_server;
    /// Shared with the routes, which stay on the server.
    std::shared_ptr<Books> m_books;
};

} // namespace Support
