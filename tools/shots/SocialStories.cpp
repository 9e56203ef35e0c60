/*
 * Pictures rankings, tournaments, friends and the menu on another player, all seen by Mara. Every
 * story starts from a Community, which fills the social service with players, puts some of them
 * online and logs Mara in. The stories then add what they need on the social service or the game
 * server and open the screen. Web answers are completed with finishWebRequests, while messages
 * from the game server are awaited by their effect.
 */
#include "Studio.h"

#include "board/QuorbelScene.h"
#include "support/online/StandIns.h"

using namespace FireSocket::Packets;

namespace {

constexpr int MARA = Support::StandIns::OWN_ID;
const std::vector<std::string> NAMES{"Grandpa Joe", "Lucky Lin", "Baron von Rent", "Tomasz",
                                     "dice_queen",  "Ayo",       "Pilar",          "Sven77"};

/// Mara in the lobby. The others have ids from 201, and the first four are online.
struct Community : Support::StandIns {
    explicit Community(Studio& game) : StandIns(game) {
        game.begin();
        social.addPlayer({MARA, "Mara", 1680, 30});
        const char* platforms[]{"android", "apple", "desktop"};
        for (int i = 0; const std::string& name : NAMES) {
            // Figures fall with the index: Grandpa Joe, at 0, gets id 201, 1900 and 40; Sven77, at
            // 7, gets id 208, 1291 and 12.
            social.addPlayer({201 + i, name, 1900 - 87 * i, 40 - 4 * i, platforms[i % 3]});
            // The index moves on for every name, but the test sees its old value, so indexes 0 to
            // 3 come online.
            if (i++ < 4)
                addPlayer(name);
        }
        logIn();
    }

    // The room has exactly as many seats as there are ids, so the last one seated fills it.
    void seatTogether(const std::vector<int>& ids) {
        const int roomID = server.openRoom(
            {.maxPlayers = static_cast<int>(ids.size()), .roomGameTypeID = "regular", .startMoney = 2000});
        for (const int id : ids)
            server.seat(roomID, id);
    }
};

void shootLoaded(Studio& game, const std::string& name) {
    game.finishWebRequests();
    game.shoot(name);
}

const Story rankings("social-rankings", [](Studio& game) {
    Community community(game);
    game.click("RanksImage");
    shootLoaded(game, "rankings");
    // Replaces the answer before the click that asks for it, so that the list meets a server
    // error.
    community.web.server.route("/Games/top100", {"", 500});
    game.click("Top100Button");
    shootLoaded(game, "rankings-failed");
});

const Story tournaments("social-tournaments", [](Studio& game) {
    Community community(game);
    Support::SocialService::Tournament cup{
        .id = 1, .name = "Saturday Cup", .board = "FancyBoard", .vipDays = 7, .credits = 60, .elo = 30};
    cup.rules = R"({"startMoney":2500,"capitalWin":7500,"rentalWin":2000,"preboughtLands":true,"isFastGame":true,)"
                R"("speedDice":true,"receiveRentInJail":true,"auctionMode":true,"strategyCards":true})";
    cup.players = {201, 202, MARA, 205};
    community.social.put(cup);
    community.social.put({.id = 2, .name = "Family Open", .startsIn = 200000, .credits = 25, .players = {203}});
    community.social.put(
        {.id = 3, .name = "Midnight Duel", .board = "DeepBoard", .maxPlayers = 2, .players = {206, 207}});
    // The same cup, with its board, rules and players, serves again as a finished one under a new
    // id.
    cup.id = 4;
    cup.finished = true;
    community.social.put(cup);
    game.click("TournamentsImage");
    // One request for each of the three tournaments that are not finished.
    community.await([&] { return community.server.requests("get_tour_online_plrs").size() == 3; });
    shootLoaded(game, "tournaments");
    game.click("ShowFinishedBtn");
    shootLoaded(game, "tournaments-finished");
    game.press(Studio::Key::Escape);
    std::vector<TourPlayerCmd> ranking;
    // Integer division shapes the table: place 1 gets 3, 30 and 60, place 3 gets 1, 10 and 20, and
    // place 5 gets 0, 6 and 0. NAMES counts from 0, so place 1 is Lucky Lin and Grandpa Joe is
    // left out.
    for (int place = 1; place <= 5; ++place)
        ranking.push_back(
            {place, 3 / place, 30 / place, place < 5 ? 60 / place : 0, place == 3 ? "Mara" : NAMES[place]});
    community.server.send(MARA, Commands::TOURNAMENT_FINISHED, TournamentFinishedCmd(ranking, {1}));
    community.await([&] { return static_cast<bool>(game.scene().tryFind("TournamentOver")); });
    game.shoot("tournament-over");
});

const Story friends("social-friends", [](Studio& game) {
    Community community(game);
    game.open("FriendsGameScene");
    shootLoaded(game, "friends-none");
    // Gives the lists a mixture: 201 to 203 are online, 205 and 206 are not, 207 has asked Mara,
    // and Mara has blocked 208. Of the friends, 203 also sits at a table, with 204.
    for (const int id : {201, 202, 203, 205, 206})
        community.social.befriend(MARA, id);
    community.social.act(207, "add", MARA);
    community.social.act(MARA, "block", 208);
    community.seatTogether({203, 204});
    game.click("RefreshButton");
    game.finishWebRequests();
    const Ui::Node rows = game.find("ScrollHolderImagePlayers");
    // Presence can come later than the web answers, so the rows are clicked only once it shows.
    community.await([&] { return rows.children().at(0).get("presence").toString() == "online"; });
    game.click(rows.children().at(0));
    game.click(rows.children().at(2));
    game.shoot("friends-game");
    game.click("PlayersTab2Text");
    game.shoot("friends-list");
});

const Story playerMenu("social-player-menu", [](Studio& game) {
    Community community(game);
    community.seatTogether({MARA, 201, 202});
    community.awaitScene("QuorbelScene");
    community.await([&] { return !game.find("LoadingCanvas").isShown(); });
    game.finishWebRequests();
    // The id and the name must belong together: 202 is the second of the others, NAMES[1].
    community.server.send(MARA, Commands::FRIENDSHIP_INVITE, FriendshipInviteCmd(202, NAMES[1], ""));
    community.await([&] { return game.find("FriendRequest").isShown(); });
    const BoardParts& board = game.controller<QuorbelScene>().parts();
    // Player 201 can be looked up because he was seated above and the board has loaded.
    game.click(board.seats.panelOf(*board.table.getPlayerByID(201)).find("OptionsArea"));
    game.shoot("player-menu");
});

} // namespace
