/*
 * Answers requests about friends, blocks, rankings, tournaments and email addresses from one set
 * of books in memory. The routes and the public methods work on the same Books, so a test can set
 * up a state, let the game change it over the web and read it back. The Books methods do not lock;
 * their callers hold the mutex, which is not recursive. Replies with data go out as serialized
 * records, the others as short status words or a number.
 */
#include "support/web/SocialService.h"

#include "foundation/ModelLocator.h"
#include "foundation/core/Utils.h"
#include "protocol/WrapSerializer.h"

#include <algorithm>

namespace Support {

using Request = WebServer::Request;
using WrapSerializer::Serialize;

namespace {

// One shape serves friends, rankings and tournament places; fields that a reply does not fill keep
// their defaults.
struct PlayerRecord {
    int id = 0;
    // Copies id when no value is given, so recordOf need not set it: a player 7 goes out with both
    // as 7. It has to stay declared after id, since members are initialized in that order.
    int player_id = id;
    std::string nickname;
    std::string avatar_thumb;
    std::string at;
    bool isBlckd = false;
    bool isFrReq = false;
    int elo_points = 0;
    int wins = 0;
    int place = 0;
    int vip_days = 0;
    int credits = 0;
    int elo_reward = 0;

    WIRE_FIELDS(id, player_id, nickname, avatar_thumb, at, isBlckd, isFrReq, elo_points, wins, place, vip_days, credits,
                elo_reward)
};

// describe() fills this by position, so the order of the fields matters: swapping two of the same
// type would compile and send wrong data.
struct TournamentRecord {
    int id = 0;
    std::string name;
    std::string type_id;
    std::string custom_data;
    std::string start_date;
    std::string end_date;
    int starts_in = 0;
    int max_players = 0;
    int prize = 0;
    int credits = 0;
    int elo_reward = 0;
    std::vector<PlayerRecord> players;

    WIRE_FIELDS(id, name, type_id, custom_data, start_date, end_date, starts_in, max_players, prize, credits,
                elo_reward, players)
};

int number(const Request& request, std::string_view name) {
    return Utils::parseInt(request.segment(name));
}

PlayerRecord recordOf(const SocialService::Player& player) {
    return {.id = player.id,
            .nickname = player.nickname,
            .at = player.platform,
            .elo_points = player.elo,
            .wins = player.wins};
}

} // namespace

struct SocialService::Books {
    /// Who, and whom.
    using Relation = std::set<std::pair<int, int>>;

    std::string act(int myID, const std::string& action, int otherID) {
        if (myID == otherID)
            return "cant_friend_yourself";
        const std::pair mine(myID, otherID);
        const std::pair theirs(otherID, myID);
        if (action == "add") {
            if (blocks.contains(theirs))
                return "cant_add_you_blocked";
            requests.insert(mine);
        } else if (action == "approve" || action == "disapprove") {
            // Approving and disapproving both use up the other's request, so a second answer to it
            // fails.
            if (requests.erase(theirs) == 0)
                return "fail_no_request";
            if (action == "approve")
                friends.insert({mine, theirs});
        } else if (action == "remove") {
            friends.erase(mine);
            friends.erase(theirs);
        } else if (action == "block") {
            // Blocking leaves friendships and waiting requests as they are; it only stops later
            // requests from the blocked player.
            blocks.insert(mine);
        } else if (action == "unblock") {
            blocks.erase(mine);
        } else {
            return "no_post";
        }
        return "ok";
    }

    std::string onAction(const Request& request) {
        const int otherID = number(request, "userID");
        // The token is computed from both ids and checked before act(), so a request with a wrong
        // one changes nothing.
        if (request.segment("token") != ModelLocator::getPHPToken(request.segment("myID"), otherID))
            return "invalid_auth_token";
        return act(number(request, "myID"), request.segment("do"), otherID);
    }

    std::string onFriends(const Request& request) {
        const int myID = number(request, "id");
        const bool wantsAll = request.segment("getall") == "1";
        std::vector<PlayerRecord> list;
        for (const auto& [id, player] : players) {
            PlayerRecord record = recordOf(player);
            record.isBlckd = blocks.contains({myID, id});
            // The pair is turned round compared with the line above: this marks a request that the
            // other player sent to me, not one of mine.
            record.isFrReq = requests.contains({id, myID});
            if (friends.contains({myID, id}) || (wantsAll && (record.isBlckd || record.isFrReq)))
                list.push_back(record);
        }
        return Serialize(list);
    }

    std::string onBlocks(const Request& request) {
        std::vector<int> ids;
        for (const auto& [who, whom] : blocks) {
            if (who == number(request, "id"))
                ids.push_back(whom);
        }
        return Serialize(ids);
    }

    std::string onRanking(const Request& request) {
        std::vector<PlayerRecord> list;
        for (const auto& [id, player] : players)
            list.push_back(recordOf(player));
        const bool byRating = request.segment("period").empty();
        // The map yields players by ascending id and the sort is stable, so equal scores stay in
        // id order and the result is predictable.
        std::ranges::stable_sort(list, std::greater(), byRating ? &PlayerRecord::elo_points : &PlayerRecord::wins);
        return Serialize(list);
    }

    TournamentRecord describe(const Tournament& tour) {
        // Positional, in the order of TournamentRecord. The end date stays empty until the
        // tournament is finished, and the prize is the number of VIP days.
        TournamentRecord record{
            tour.id,       tour.name,       tour.board,   tour.rules,   tour.date, tour.finished ? tour.date : "",
            tour.startsIn, tour.maxPlayers, tour.vipDays, tour.credits, tour.elo};
        // The order of the ids is the ranking, and each reward is divided by the place in whole
        // numbers: 100 credits give 100, 50 and 33. The place is raised last, after the divisions
        // have used it.
        for (int place = 1; const int id : tour.players) {
            PlayerRecord& entry = record.players.emplace_back(recordOf(players[id]));
            entry.vip_days = tour.vipDays / place;
            entry.credits = tour.credits / place;
            entry.elo_reward = tour.elo / place;
            entry.place = place++;
        }
        return record;
    }

    // Every second element is one that clients skip.
    std::string onTournaments(const Request& request) {
        std::vector<TournamentRecord> list;
        for (const auto& [id, tour] : tournaments) {
            // Finished tournaments come only for which=finished; any other value gives the open
            // ones.
            if (tour.finished == (request.segment("which") == "finished"))
                list.insert(list.end(), {describe(tour), {}});
        }
        return Serialize(list);
    }

    std::string onNumTournaments(const Request&) {
        // Counts open tournaments without the filler elements: for two of them this says 2, while
        // onTournaments sends four elements.
        return std::to_string(
            std::ranges::count_if(tournaments, [](const auto& tour) { return !tour.second.finished; }));
    }

    std::string onRegistration(const Request& request) {
        const auto tour = tournaments.find(number(request, "tourid"));
        const auto player = players.find(number(request, "playerid"));
        if (tour == tournaments.end() || player == players.end())
            return "not_found";
        if (player->second.email.empty())
            return "no_email";
        // Removing the player first makes joining twice harmless: the id is there once, now at the
        // end. Any value of join other than "yes" just leaves the tournament.
        std::erase(tour->second.players, player->first);
        if (request.segment("join") == "yes")
            tour->second.players.push_back(player->first);
        return "success";
    }

    std::string onEmail(const Request& request) {
        const auto player = players.find(number(request, "playerID"));
        if (player == players.end())
            return "no_player";
        // The token covers the new address and the player's id. Storing an address is also what
        // lets onRegistration accept a player who had none.
        if (request.segment("token") != ModelLocator::getPHPToken(request.segment("email"), player->first))
            return "invalid_request";
        player->second.email = request.segment("email");
        return "ok";
    }

    std::mutex mutex;
    std::map<int, Player> players;
    std::map<int, Tournament> tournaments;
    Relation friends;
    Relation requests;
    Relation blocks;
};

SocialService::SocialService(WebServer& server) : m_server(server), m_books(std::make_shared<Books>()) {
    restoreRoutes();
}

void SocialService::restoreRoutes() {
    // Spelt out, so that a slip in Config fails a test.
    const std::pair<const char*, std::string (Books::*)(const Request&)> routes[]{
        {"/Friends/managefriends/userID/", &Books::onAction},
        {"/Friends/friendsongame/", &Books::onFriends},
        {"/Friends/blocksongame/id/", &Books::onBlocks},
        {"/Games/top100/game/", &Books::onRanking},
        {"/Games/topperiod/game/", &Books::onRanking},
        {"/Tournaments/index/json/yes/game/", &Books::onTournaments},
        {"/Tournaments/getnumtours", &Books::onNumTournaments},
        {"/Tournaments/registermobile/tourid/", &Books::onRegistration},
        {"/Auth/setemail/email/", &Books::onEmail},
    };
    for (const auto& [path, handler] : routes) {
        // The route captures the books and not the service, so they live as long as a route needs
        // them. The lock covers the whole handler, including the serializing.
        m_server.route(path, [books = m_books, handler = handler](const Request& request) {
            const std::lock_guard lock(books->mutex);
            return WebServer::Response{std::invoke(handler, *books, request)};
        });
    }
}

void SocialService::addPlayer(const Player& player) {
    const std::lock_guard lock(m_books->mutex);
    m_books->players[player.id] = player;
}

SocialService::Player SocialService::player(int id) const {
    const std::lock_guard lock(m_books->mutex);
    const auto found = m_books->players.find(id);
    // Gives a copy, so the caller can read it without the lock; an unknown id gives a default
    // Player.
    return found == m_books->players.end() ? Player() : found->second;
}

std::string SocialService::act(int myID, const std::string& action, int otherID) {
    const std::lock_guard lock(m_books->mutex);
    return m_books->act(myID, action, otherID);
}

void SocialService::befriend(int a, int b) {
    // Each call locks for itself, so the mutex must not be held here. The answers are dropped: if
    // b has blocked a, no request is made, and areFriends() tells whether it worked.
    act(a, "add", b);
    act(b, "approve", a);
}

bool SocialService::areFriends(int a, int b) const {
    const std::lock_guard lock(m_books->mutex);
    return m_books->friends.contains({a, b});
}

void SocialService::put(const Tournament& tournament) {
    const std::lock_guard lock(m_books->mutex);
    // Replaces a tournament that has the same id, with its list of players.
    m_books->tournaments[tournament.id] = tournament;
}

SocialService::Tournament SocialService::tournament(int id) const {
    const std::lock_guard lock(m_books->mutex);
    const auto found = m_books->tournaments.find(id);
    return found == m_books->tournaments.end() ? Tournament() : found->second;
}

} // namespace Support
