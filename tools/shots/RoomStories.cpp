/*
 * Pictures online play: the list of rooms, creating one, waiting in it, playing, and watching on a
 * television. StandIns supplies the server and the other players, and is set up before the game
 * begins. What the server causes reaches the screen with a delay, so the stories await a visible
 * sign of it before they shoot or click on. Rooms and guests are partly made through the screens
 * and partly put straight on the server.
 */
#include "Studio.h"
#include "support/online/StandIns.h"
#include "support/player/ScriptedPlayer.h"

using Support::StandIns;

namespace {

// Rooms that differ in seats, board, money and rules. Two of the four, Grandpa Joe's and the
// Okafor family's, have auctionMode, so the auction filter has rooms to keep and rooms to drop.
void openSomeRooms(Support::GameServer& server) {
    server.openRoom({.numPlayers = 3,
                     .maxPlayers = 4,
                     .creatorUsername = "Grandpa Joe",
                     .isFastGame = true,
                     .isTeam = true,
                     .preboughtLands = true,
                     .speedDice = true,
                     .rentInJail = true,
                     .auctionMode = true,
                     .strategyCards = true,
                     .capitalWin = 12000,
                     .rentalWin = 3000,
                     .roomGameTypeID = "DeepBoard",
                     .startMoney = 4000,
                     .thinkTime = 120});
    server.openRoom({.numPlayers = 2,
                     .maxPlayers = 2,
                     .creatorUsername = "Ada",
                     .participantUsernames{"Ada", "Mara"},
                     .roomGameTypeID = "regular",
                     .startMoney = 1500,
                     .thinkTime = 60});
    server.openRoom({.numPlayers = 1,
                     .maxPlayers = 3,
                     .creatorUsername = "The Okafor family",
                     .auctionMode = true,
                     .roomGameTypeID = "ChristmasBoard",
                     .startMoney = 2000,
                     .thinkTime = 90},
                    "secret");
    server.openRoom({.numPlayers = 2,
                     .maxPlayers = 8,
                     .creatorUsername = "Bo",
                     .speedDice = true,
                     .capitalWin = 5000,
                     .roomGameTypeID = "FancyBoard",
                     .startMoney = 2500,
                     .thinkTime = 45});
}

const Story list("rooms-list", [](Studio& game) {
    StandIns online(game);
    game.begin();
    online.logIn();
    game.click("ShowRoomsButton");
    online.await([&] { return game.find("NoRoomsCanvas").isShown(); });
    game.shoot("rooms-empty");
    openSomeRooms(online.server);
    game.click("RefreshButton");
    // The empty notice is still up from the first visit; its going shows that the new list has
    // arrived.
    online.await([&] { return !game.find("NoRoomsCanvas").isShown(); });
    game.shoot("rooms-list");
    game.click("AuctionSwitch");
    game.shoot("rooms-filtered");
});

const Story teams("rooms-teams", [](Studio& game) {
    StandIns online(game);
    // Stored before begin(), so that they are in place whenever the game reads them.
    for (const char* key : {"Teams", "mpRentInJail", "mpSpeedDice", "mpStrategyCards"})
        game.preferences.setInt(key, 1);
    game.begin();
    online.logIn();
    game.click("CreateRoomButton");
    game.shoot("rooms-create");
    game.click("TeamsTabBtn");
    game.slide(game.find("TeamsSlider/Slider"), 4);
    game.choose(game.find("CapitalsComboBox"), 4);
    game.click("PasswordImprovedToggle");
    game.type(game.find("PasswordInputField"), "sunday");
    game.shoot("rooms-create-teams");
    game.click("CreateButton");
    online.awaitScene("WaitingOpenScene");
    // This story makes a single room, so the table at index 0 is the one created above. The guests
    // are seated by the server, without a join of their own.
    for (const char* name : {"Grandpa Joe", "Ada", "Bo", "Noor"})
        online.server.seat(online.server.tables().at(0).id, online.addPlayer(name).id);
    // The creator and four guests make five, so the fifth seat is the last to fill.
    online.await([&] { return game.find("Player5").get("taken").toBool(); });
    game.shoot("rooms-waiting-teams");
});

const Story play("rooms-play", [](Studio& game) {
    StandIns online(game);
    game.begin();
    online.logIn();
    game.click("CreateRoomButton");
    game.click("CreateButton");
    online.awaitScene("WaitingOpenScene");
    online.await([&] { return game.find("AddRobotButton").isShown(); });
    game.click("AddRobotButton");
    // Waits for the robot to be seated, as Ada would otherwise race it for the second seat.
    online.await([&] { return game.find("Player2").get("taken").toBool(); });
    game.shoot("rooms-waiting");
    online.addPlayer("Ada").join(online.server.tables().at(0).id);
    online.awaitScene("QuorbelScene");
    Support::ScriptedPlayer person(game, 1);
    // Three finished turns give the board some history before its picture.
    person.play([&] { return person.pressed["FinishTurnButton"] == 3; });
    game.click("OptionsButton");
    game.shoot("rooms-board");
    game.click("CastButton");
    game.shoot("rooms-code");
});

const Story television("rooms-television", [](Studio& game) {
    StandIns online(game);
    game.begin();
    // The game itself does not log in here: two others hold the seats, and it only looks on.
    const int room = online.server.openRoom({.maxPlayers = 2, .roomGameTypeID = "regular", .startMoney = 2000});
    for (const char* name : {"Grandpa Joe", "Ada"})
        online.server.seat(room, online.addPlayer(name).id);
    game.click("CastButton");
    game.wait(60);
    // The code is a 1 followed by the room's number, so room 12 is typed as 112.
    game.type(game.find("CodeInputField"), "1" + std::to_string(room));
    game.shoot("rooms-television");
    game.click("WatchButton");
    // Watching gets 20 seconds to settle instead of the usual 0.4.
    game.shoot("rooms-watching", 20);
});

} // namespace
