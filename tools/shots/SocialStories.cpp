#include "Studio.h"

#include "foundation/ModelLocator.h"
#include "online/social/Top100Mono.h"
#include "online/social/TournamentOverMono.h"
#include "online/social/TournamentsMono.h"
#include "support/web/SocialService.h"
#include "support/web/WebService.h"

namespace {

constexpr int MARA = 4;
const std::vector<std::string> NAMES{"Grandpa Joe", "Lucky Lin", "Baron von Rent", "Mara",  "Tomasz",
                                     "dice_queen",  "Ayo",       "Pilar",          "Sven77"};

struct Community {
    Community() {
        const char* platforms[]{"android", "apple", "desktop"};
        for (int id = 1; const std::string& name : NAMES) {
            social.addPlayer({id, name, 1900 - 87 * id, 40 - 4 * id, platforms[id % 3]});
            ++id;
        }
        ModelLocator& model = ModelLocator::getInstance();
        model.accountID = model.selfPlayerInfo.id = MARA;
        model.selfPlayerInfo.nickname = "Mara";
    }

    Support::WebService web;
    Support::SocialService social{web.server};
};

void shootLoaded(Studio& game, const std::string& name) {
    game.finishWebRequests();
    game.shoot(name);
}

const Story rankings("social-rankings", [](Studio& game) {
    Community community;
    game.begin();
    game.scene().instantiate("RanksPanel").add<Top100Mono>().show();
    shootLoaded(game, "rankings");
    community.web.server.route("/Games/top100", {"", 500});
    game.click("Top100Button");
    shootLoaded(game, "rankings-failed");
});

const Story tournaments("social-tournaments", [](Studio& game) {
    Community community;
    Support::SocialService::Tournament cup{
        .id = 1, .name = "Saturday Cup", .board = "FancyBoard", .vipDays = 7, .credits = 60, .elo = 30};
    cup.rules = R"({"startMoney":2500,"capitalWin":7500,"rentalWin":2000,"preboughtLands":true,"isFastGame":true,)"
                R"("speedDice":true,"receiveRentInJail":true,"auctionMode":true,"strategyCards":true})";
    cup.players = {1, 2, MARA, 5};
    community.social.put(cup);
    community.social.put({.id = 2, .name = "Family Open", .startsIn = 200000, .credits = 25, .players = {3}});
    community.social.put({.id = 3, .name = "Midnight Duel", .board = "DeepBoard", .maxPlayers = 2, .players = {6, 7}});
    cup.id = 4;
    cup.finished = true;
    community.social.put(cup);
    game.begin();
    game.scene().instantiate("TournamentsPanel").add<TournamentsMono>().show();
    shootLoaded(game, "tournaments");
    game.click("ShowFinishedBtn");
    shootLoaded(game, "tournaments-finished");
    game.press(Studio::Key::Escape);
    TournamentOverMono::Ranking ranking;
    for (int place = 1; place <= 5; ++place)
        ranking.push_back({place, 3 / place, 30 / place, place < 5 ? 60 / place : 0, NAMES[place - 1], {}, place});
    TournamentOverMono::show(ranking);
    game.shoot("tournament-over");
});

const Story friends("social-friends", [](Studio& game) {
    Community community;
    game.begin();
    game.open("FriendsGameScene");
    shootLoaded(game, "friends-none");
    for (const int id : {1, 2, 3, 5, 6})
        community.social.befriend(MARA, id);
    community.social.act(7, "add", MARA);
    community.social.act(MARA, "block", 9);
    game.click("RefreshButton");
    shootLoaded(game, "friends-game");
    game.click("PlayersTab2Text");
    game.shoot("friends-list");
});

} // namespace
