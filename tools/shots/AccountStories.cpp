#include "Studio.h"
#include "foundation/ModelLocator.h"
#include "foundation/core/Config.h"
#include "protocol/Commands.h"
#include "support/online/StandIns.h"
#include "support/web/AccountService.h"

namespace {

const Story login("account", [](Studio& game) {
    game.begin();
    game.click("OnlineButton");
    game.click("LoginRegisterButton");
    game.type(game.find("UsernameInput"), "Mara");
    game.type(game.find("PasswordInput"), "abc");
    game.click("LoginButton");
    game.shoot("account-login");
    game.click("RegisterButton");
    game.click("RegisterButton");
    game.shoot("account-register");
});

const Story lobby("lobby", [](Studio& game) {
    Support::StandIns online(game);
    const Support::AccountService accounts(online.web);
    online.web.server.route("/Tournaments/getnumtours", {"2"});
    game.begin();
    online.logIn();
    game.shoot("lobby");

    FireSocket::Packets::TablesCmd running;
    running.tables = {{.dateCreated = 400'000, .isTournament = true, .participantUsernames{"Ada", "Noor", "Bo"}},
                      {.dateCreated = 31'000, .isTournament = true, .participantUsernames{"Grandpa_Joe", "Lin"}}};
    running.hangingPlayers = {"Mara", "Sam"};
    running.tourLimitMins = 20;
    online.server.send(online.OWN_ID, FireSocket::Packets::Commands::TABLES_RESPONSE, running);
    // The command takes time to reach the game, so the list must be on the screen before the next
    // click.
    online.await([&] { return game.find("TournamentTables").isShown(); });
    game.click("StartButton");
    game.shoot("lobby-seeking", 1.2);
    game.click("ProfileButton");
    game.finishWebRequests();
    game.shoot("lobby-profile");
});

// A copy of the game whose login key the game server would refuse.
const Story setUpWrongly("lobby-set-up-wrongly", [](Studio& game) {
    setenv("VARLO_LOGIN_KEY", "x", 1);
    Config::applySettings();
    game.begin();
    // Nobody logs in here, so the player is filled in by hand before the lobby opens.
    ModelLocator::getInstance().selfPlayerInfo = {.id = 100, .nickname = "Mara"};
    game.open("LoggedLobbyScene");
    game.shoot("lobby-set-up-wrongly");
});

} // namespace
