/*
 * Adds friendships, friends games and tournaments to the game server by registering request
 * handlers on it. A friends game waits in Invitations until its guests have answered, and then
 * becomes a room or is called off. A tournament is read from the books, played as one room, and
 * written back with its ranking when that room's game ends. The handlers keep references to the
 * server and the books, so both must stay alive while requests are served.
 */
#include "support/online/SocialServer.h"

#include "foundation/Friends.h"

using namespace FireSocket::Packets;

namespace Support {

namespace {

using Client = Switchboard::Client;
using Request = Switchboard::Request;

// Reaches the clients inside the call to the board; nothing here waits for it.
constexpr int COUNT_DOWN_SECS = 5;

// Members not named here keep their defaults, including the id, because openRoom gives the room
// its own.
Table tableFor(const std::string& board, const NewFBTableCustomData& rules, std::size_t seats) {
    return {.maxPlayers = static_cast<int>(seats),
            .isFastGame = rules.isFastGame,
            .preboughtLands = rules.preboughtLands,
            .speedDice = rules.speedDice,
            .rentInJail = rules.receiveRentInJail,
            .auctionMode = rules.auctionMode,
            .strategyCards = rules.strategyCards,
            .capitalWin = rules.capitalWin,
            .rentalWin = rules.rentalWin,
            .roomGameTypeID = board,
            .startMoney = rules.startMoney};
}

// Keeps the order of the ids, so a result equal to the input means that everyone is online.
std::vector<int> thoseOnline(GameServer& server, std::vector<int> ids) {
    std::erase_if(ids, [&](int id) { return !server.isOnline(id); });
    return ids;
}

// Tested from the strongest state down: without a connection a player is offline, whatever the
// tables say. A seat at a table that has not started still counts as free.
FriendObjectCmd stateOf(GameServer& server, int id) {
    if (!server.isOnline(id))
        return {.id = id, .online = GameFriend::OFFLINE};
    for (const Table& table : server.tables()) {
        if (table.gameStarted && std::ranges::count(table.participantIds, id) > 0)
            return {
                .id = id, .online = GameFriend::PLAYING, .roomID = table.id, .roomGameTypeID = table.roomGameTypeID};
    }
    return {.id = id, .online = GameFriend::FREE};
}

/// The friends games that wait for answers.
class Invitations {
public:
    explicit Invitations(GameServer& server) : m_server(server) {}

    void onNewTable(Client& from, const Request& request) {
        const auto wish = request.as<NewFBTable>();
        // The creator takes the extra seat: two guests make a table for three. The creator is
        // listed first and is not put among the undecided, as sending the request counts as
        // agreeing.
        Invitation invitation{tableFor(wish.gameType, wish.customData, wish.players.size() + 1), {from.account.id}};
        for (const FBParticipant& guest : wish.players) {
            const int id = static_cast<int>(guest.id);
            invitation.players.push_back(id);
            invitation.undecided.insert(id);
            m_server.send(id, Commands::ACCEPT_FR_GAME_RESPONSE,
                          FRGameResponseCmd(from.account.id, from.account.nickname));
        }
        // There is one entry per creator, so a new request replaces an earlier one that is still
        // waiting.
        m_byCreator[from.account.id] = invitation;
    }

    // Settles the game on the first refusal or the last acceptance. An answer to an unknown
    // invitation, from someone not invited, or given twice is ignored, because erase then finds
    // nothing to remove.
    void onAnswer(Client& from, const Request& request) {
        const auto answer = request.as<FRInviteGameResponse>();
        const auto found = m_byCreator.find(answer.creatorID);
        if (found == m_byCreator.end() || found->second.undecided.erase(from.account.id) == 0)
            return;
        const Invitation& invitation = found->second;
        // With guests 11 and 12, the yes from 11 leaves 12 undecided and nothing happens yet; the
        // yes from 12 empties the set and goes on. A refusal passes this line at once.
        if (answer.accept && !invitation.undecided.empty())
            return;
        // Somebody may have gone offline since agreeing. In that case the game is called off even
        // though all have accepted.
        if (answer.accept && thoseOnline(m_server, invitation.players) == invitation.players) {
            const int roomID = m_server.openRoom(invitation.table);
            for (const int id : invitation.players)
                m_server.seat(roomID, id);
        } else {
            // The notice goes to the creator and all guests, and carries the name of whoever gave
            // the deciding answer.
            for (const int id : invitation.players)
                m_server.send(id, Commands::FR_GAME_ABORTED_RESPONSE,
                              FBGameAbortedCmd(std::to_string(from.account.id), from.account.nickname));
        }
        // The reference above points into this entry, so it is erased only after its last use.
        m_byCreator.erase(found);
    }

private:
    struct Invitation {
        Table table;
        std::vector<int> players;
        std::set<int> undecided;
    };

    GameServer& m_server;
    std::map<int, Invitation> m_byCreator;
};

// Expects the players in finishing order, winner first. The books are updated before anyone is
// told, so a client that looks the tournament up on hearing the news finds it finished.
void publishRanking(GameServer& server, SocialService& books, SocialService::Tournament tour) {
    tour.finished = true;
    books.put(tour);
    std::vector<TourPlayerCmd> ranking;
    // Each prize is divided by the place: 60 credits give 60 to the first, 30 to the second and 20
    // to the third.
    for (int place = 1; const int id : tour.players) {
        ranking.push_back(
            {id, tour.vipDays / place, tour.elo / place, tour.credits / place, books.player(id).nickname});
        ++place;
    }
    for (const int id : tour.players)
        server.send(id, Commands::TOURNAMENT_FINISHED, TournamentFinishedCmd(ranking, {tour.players.front()}));
}

} // namespace

void serveSocial(GameServer& server, SocialService& books) {
    // Both handlers share this one object, which lives as long as either of them is registered.
    const auto invitations = std::make_shared<Invitations>(server);
    server.on("new fr table", std::bind_front(&Invitations::onNewTable, invitations));
    server.on("fr game response", std::bind_front(&Invitations::onAnswer, invitations));
    server.on("get friends online", [&server](Client& from, const Request& request) {
        std::vector<FriendObjectCmd> states;
        for (const JsonNode& asked : request.message["ids"].items())
            states.push_back(stateOf(server, asked["id"].asInt()));
        from.send(Commands::ONLINE_FRIENDS_RESPONSE, FBOnlineFriendsCmd(states));
    });
    // The request is only passed on and not stored here. If the other player is offline, it is
    // lost.
    server.on("request_friendship", [&server](Client& from, const Request& request) {
        server.send(request.as<RequestFriendship>().playerID, Commands::FRIENDSHIP_INVITE,
                    FriendshipInviteCmd(from.account.id, from.account.nickname, from.account.avatar));
    });
    server.on("reply_friendship", [&server](Client& from, const Request& request) {
        const auto reply = request.as<ReplyFriendship>();
        server.send(reply.playerID, Commands::FRIENDSHIP_ANSWER,
                    FriendshipAnswerCmd(from.account.id, from.account.nickname, reply.answer));
    });
    server.on("get_tour_online_plrs", [&server, &books](Client& from, const Request& request) {
        std::vector<TourOnlinePlr> players;
        for (const int id : thoseOnline(server, books.tournament(request.message["tourID"].asInt()).players))
            players.push_back({id, books.player(id).nickname});
        from.send(Commands::TOURNAMENT_ONLINE_PLAYERS, TournamentOnlinePlayersCmd(players));
    });
}

void holdTournament(GameServer& server, SocialService& books, int tournamentID) {
    // Held to the end, so the list of players online still holds when they are seated and called.
    // The calls below take the same lock again on this thread.
    const auto guard = server.lock();
    const SocialService::Tournament tour = books.tournament(tournamentID);
    const std::vector<int> players = thoseOnline(server, tour.players);
    Table table =
        tableFor(tour.board, WrapSerializer::DeserializeObject<NewFBTableCustomData>(tour.rules), players.size());
    table.isTournament = true;
    const int roomID = server.openRoom(table);
    for (const int id : players)
        server.seat(roomID, id);
    // Set before the room starts, so the end of the game cannot be missed. The server has room for
    // one such callback, so holding another tournament replaces this one. The tournament and room
    // id are captured by value because this function returns long before the game ends.
    server.onGameOver = [&server, &books, tour, roomID](int endedRoomID, const std::vector<int>& order) {
        if (endedRoomID != roomID)
            return;
        SocialService::Tournament result = tour;
        // The order arrives from last to first and is turned round: 12, 15, 11 becomes 11, 15, 12.
        // It also replaces the list of entrants, so those who were offline do not appear in the
        // ranking.
        result.players.assign(order.rbegin(), order.rend());
        publishRanking(server, books, result);
    };
    server.startRoom(roomID, COUNT_DOWN_SECS);
}

} // namespace Support
