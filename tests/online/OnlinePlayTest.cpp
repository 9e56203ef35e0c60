/*
 * Plays online games against a game server that the fixture runs: the person's side goes through
 * the controls on the screen, the other side through remote players. A typical test logs in, seats
 * the players with startRoom, waits with awaitBoard and lets person press buttons until a
 * condition holds; some enter a watcher's code instead. The screen is then compared with what the
 * server holds, which includes a record of the requests that came in. roomID ties the helpers
 * together, so startRoom comes before isInStep. Messages and scene changes take several frames, so
 * a step waits for the result of the one before.
 */
#include "foundation/Scenes.h"
#include "foundation/core/Config.h"
#include "foundation/core/Utils.h"
#include "online/WatchConnection.h"
#include "platform/core/Utf8.h"
#include "protocol/connection/CoreClient.h"
#include "support/online/OnlineTest.h"
#include "support/player/ScriptedPlayer.h"

#include <sstream>

using namespace FireSocket::Packets;
using Support::RemotePlayer;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

// Splits the trace at its line ends and keeps the lines marked as errors, so that a failed
// expectation prints the very lines at fault. An empty trace gives an empty list.
std::vector<std::string> errorLines(const std::string& trace) {
    std::vector<std::string> lines;
    std::istringstream in(trace);
    for (std::string line; std::getline(in, line);)
        if (line.find("[ERROR]") != std::string::npos)
            lines.push_back(line);
    return lines;
}

class OnlinePlay : public Support::OnlineTest {
protected:
    // Looked up through the current scene at each call. A rejoin goes by way of the lobby to a new
    // board scene, so a reference to the table must not be kept across it.
    TableState& table() { return controller<QuorbelScene>().parts().table; }
    // The scene has to come first, because table() needs its controller. The second wait is needed
    // because the board scene can be up before the start command has come.
    void awaitBoard() {
        awaitScene("QuorbelScene");
        await([this] { return table().gameStarted; });
    }
    // The room has exactly as many places as there are IDs, so the last one seated fills it:
    // {OWN_ID, ada.id} makes a room for two. The number is also kept in roomID for isInStep and
    // for the codes of watchers.
    int startRoom(const std::vector<int>& playerIDs, const std::string& board = "regular") {
        roomID = server.openRoom({.maxPlayers = static_cast<int>(playerIDs.size()),
                                  .preboughtLands = true,
                                  .roomGameTypeID = board,
                                  .startMoney = 2000});
        for (const int id : playerIDs)
            server.seat(roomID, id);
        return roomID;
    }
    // The panel appears only once the connection is made, so the wait comes before the typing. If
    // it fails, the assertion leaves this helper and nothing is typed.
    void enterCode(const std::string& code) {
        ASSERT_TRUE(waitForNetwork([this] { return find("WatchPanel").isShown(); }));
        type(find("CodeInputField"), code);
        click("WatchButton");
    }
    /// The money and the owners on the screen are those at the server.
    bool isInStep() {
        // One copy serves both comparisons, so money and owners are judged against the same moment
        // of a game that may be moving on.
        const Varlo::Server::GameState game = server.gameOf(roomID);
        const auto showsMoney = [&](const auto& player) {
            return table().getPlayerByID(player.id)->money == player.customData.money;
        };
        const auto showsOwner = [&](const auto& property) {
            const auto card = table().cardAt(table().board.getPropertyIndexByName(property.id));
            // A property without a card on the screen has no owner to show there, so it counts as
            // in step.
            return !card || card->ownerID == property.ownerID;
        };
        // Without the check for cards, a board that has not built them yet would pass for every
        // property, since a missing card counts as a match.
        return !table().propertyCards.empty() && std::ranges::all_of(game.players, showsMoney) &&
               std::ranges::all_of(game.properties, showsOwner);
    }
    // The end is fixed when the condition is made, not when it is first asked. Make a new one for
    // each stretch of play; one that has passed stays true.
    Condition afterSeconds(int seconds) {
        return [this, end = clock.now() + std::chrono::seconds(seconds)] { return clock.now() > end; };
    }

    int roomID = 0;
    Support::ScriptedPlayer person{*this, 5};
};

TEST_F(OnlinePlay, ARoomIsCreatedJoinedAndPlayedToItsEndWithChat) {
    logIn();
    click("CreateRoomButton");
    slide(find("PlayersSlider/Slider"), 2);
    click("PreboughtImprovedToggle");
    choose(find("WinRentalsComboBox"), 1);
    click("CreateButton");
    awaitScene("WaitingOpenScene");
    RemotePlayer& ada = addPlayer("Ada");
    // Nobody presses a start button here: Ada's joining must be enough to bring up the board.
    ada.join(server.tables().at(0).id);
    awaitBoard();

    click("ChatButton");
    type(find("ChatPanel/InputField"), "Good luck");
    click("ChatPanel/SendButton");
    // The message travels through the server, so it has to be awaited before its first entry is
    // read.
    await([&] { return !ada.received("chat room msg").empty(); });
    EXPECT_EQ(ada.received("chat room msg")[0].as<ChatRoomCmd>()->message, "Good luck");
    ada.say("You too");
    using Platform::Utf8::isolated;
    // Name and text are isolated one by one and then the line as a whole, so the expected text
    // needs the same nesting. With the closing line break, ends_with matches only a complete last
    // line.
    const std::string line = isolated(isolated("Ada") + ": " + isolated("You too")) + "\n";
    await([&] { return find("ChatPanel/Lines").text().ends_with(line); });
    click("ChatPanel/CloseImage");

    person.play();
    EXPECT_GT(person.pressed["RollButtonImage"], 2);
    EXPECT_TRUE(waitUntil([&] { return find("GameOverPanel").isShown() && !ada.received("game_over").empty(); }));
    // The whole game has been played by now, so an error traced on the way fails the test even if
    // the screen looked right.
    EXPECT_THAT(errorLines(Utils::traceTexts(30000)), IsEmpty());
    wait(1);
    click("GameOverPanel/LobbyButton");
    awaitScene("LoggedLobbyScene");
    // The lobby can be up before the request has reached the server, hence a wait and not a plain
    // expectation.
    await([this] { return server.requests("leave").size() == 1; });
}

TEST_F(OnlinePlay, ALostConnectionLeadsToTheLobbyAndBackToTheSameSeat) {
    logIn();
    RemotePlayer& ada = addPlayer("Ada");
    startRoom({OWN_ID, ada.id}, "DeepBoard");
    awaitBoard();
    // Ninety seconds of play give the rejoin a game in progress to restore, not one that looks the
    // same as at its start.
    person.play(afterSeconds(90));

    server.drop(OWN_ID);
    awaitScene("LoggedLobbyScene");
    // Overwrites the board type left from the lost game. The DeepBoard expected after the rejoin
    // must then come from the server and not from this leftover.
    model.gameType = "regular";
    wait(3);
    await([this] { return server.isOnline(OWN_ID) && canUse(find("ShowRoomsButton")); });
    // Being online again must have taken a single reconnect request; a client that kept repeating
    // it would fail here.
    EXPECT_EQ(server.requests("reconnect player").size(), 1u);
    click("ShowRoomsButton");
    await([this] { return !find("TablesCanvas").children().empty(); });
    EXPECT_EQ(find("JoinButton").text(), "REJOIN");
    click("JoinButton");
    awaitBoard();
    EXPECT_EQ(table().boardID(), "DeepBoard");
    EXPECT_TRUE(waitUntil([this] { return isInStep(); }));

    // The presses are counted over the whole test, so the count so far is the base. With 7 rolls
    // before, play goes on until the tenth, which shows that the restored game still takes turns.
    const int rolls = person.pressed["RollButtonImage"];
    person.play([&] { return person.pressed["RollButtonImage"] > rolls + 2; }, 600);
    EXPECT_EQ(ada.received("user_left").size(), 1u);
    EXPECT_EQ(ada.received("user_joined").size(), 1u);
}

// As when the program ends, and its connection with it.
TEST_F(OnlinePlay, ClosingTheWindowKeepsTheSeatForARejoin) {
    logIn();
    RemotePlayer& ada = addPlayer("Ada");
    startRoom({OWN_ID, ada.id});
    awaitBoard();
    person.play(afterSeconds(20));
    // The stage quits first and the connection goes after it, so anything that quitting sends
    // could still reach the server and would show up in the check for leave requests.
    stage().quit();
    model.connection = nullptr;
    await([this] { return !server.isOnline(OWN_ID); });
    // A leave request would give up the seat. The server must see nothing but a closed connection,
    // and then keeps the name among the participants.
    EXPECT_THAT(server.requests("leave"), IsEmpty());
    EXPECT_THAT(server.tables().at(0).participantUsernames, testing::Contains("Mara"));
}

TEST_F(OnlinePlay, TheBoardShowsItsCodeAndHandlesASeatOutAndLeaving) {
    logIn();
    RemotePlayer& ada = addPlayer("Ada");
    startRoom({OWN_ID, ada.id}, "CrossBoard");
    awaitBoard();
    click("OptionsButton");
    click("CastButton");
    // A code is a digit for the board followed by the room number: 9 for CrossBoard, and in the
    // tests below 3 for HelloweenBoard and 1 for the regular one. Room 41 would show as 941.
    EXPECT_EQ(find("CastPanel/CodeText").text(), "9" + std::to_string(roomID));
    press(Key::Escape);

    server.send(OWN_ID, "seat_out", SeatOutResponseCmd());
    await([this] { return find("SeatOut").isShown(); });
    wait(0.3);
    click("SeatOut/RejoinButton");
    await([this] {
        // Counts the game messages by the name inside them, since they all arrive under the one
        // request "game". The wait ends as soon as the count is no longer zero.
        return std::ranges::count(server.requests("game"), "seat_in",
                                  [](auto& sent) { return sent.message["name"].asText(); });
    });

    click("ExitButton");
    EXPECT_THAT(dialogText(), HasSubstr("You will lose the game!"));
    answer(0);
    awaitScene("LoggedLobbyScene");
    await([&] { return !ada.received("user_left").empty(); });
}

// Support reads in the trace why a friend request that came before the start was not shown.
TEST_F(OnlinePlay, AFriendRequestBeforeTheStartIsTracedAndDropped) {
    logIn();
    RemotePlayer& ada = addPlayer("Ada");
    // Set before startRoom, because the client reports ready once its board is up. This handler
    // takes the place of the server's own, so the player learns who is in the room but gets no
    // start command.
    server.on("ready", [&](Support::Switchboard::Client& from, const Support::Switchboard::Request& request) {
        if (from.account.id != OWN_ID)
            return;
        from.sendGame(
            request.as<Ready>().to_room_id, Commands::PLAYERS_INFO_RESPONSE,
            PlayersInfoCmd({{.id = OWN_ID, .nickname = "Mara"}, {.id = ada.id, .nickname = "Ada"}}, "regular"));
    });
    startRoom({OWN_ID, ada.id});
    awaitScene("QuorbelScene");
    await([this] { return table().playersInfoReceived; });
    server.send(OWN_ID, Commands::FRIENDSHIP_INVITE, FriendshipInviteCmd(ada.id, "Ada", ""));
    // The arrival has to be seen first. Otherwise the hidden request at the end could just mean
    // that the message was still on its way.
    await(
        [] { return Utils::traceTexts(30000).find("[MP] Receiving: friendship_invite data: {") != std::string::npos; });
    EXPECT_THAT(Utils::traceTexts(30000),
                HasSubstr("[ERROR] stopping lobby cmd from crashing game - NO START CMD. Cmd:friendship_invite"));
    EXPECT_FALSE(table().gameStarted);
    EXPECT_FALSE(find("FriendRequest").isShown());
}

// The game server sends a request on the heels of the start, which may still wait for the board's next frame.
TEST_F(OnlinePlay, AFriendRequestJustAfterTheStartIsShown) {
    logIn();
    RemotePlayer& ada = addPlayer("Ada");
    Support::Switchboard::Client* mara = nullptr;
    server.on("ready", [&](Support::Switchboard::Client& from, const Support::Switchboard::Request&) {
        if (from.account.id == OWN_ID)
            mara = &from;
    });
    startRoom({OWN_ID, ada.id});
    awaitScene("QuorbelScene");
    // The handler sets mara while the server is at work, so the test reads it under the server's
    // lock.
    await([&] {
        const auto guard = server.lock();
        return mara != nullptr;
    });
    // Atomic because the packet handler may run on another thread than the test. It is declared
    // before the registration, so it outlives the handler that writes to it.
    std::atomic<bool> hasCome = false;
    const auto noticing =
        model.connection.get()->RegisterPacketHandler(Commands::FRIENDSHIP_INVITE, [&](auto&) { hasCome = true; });
    {
        // The lock is held over all three sends, so the server puts nothing of its own between the
        // players, the start and the request.
        const auto guard = server.lock();
        mara->sendGame(
            roomID, Commands::PLAYERS_INFO_RESPONSE,
            PlayersInfoCmd({{.id = OWN_ID, .nickname = "Mara"}, {.id = ada.id, .nickname = "Ada"}}, "regular"));
        StartCmd start;
        start.places = {OWN_ID, ada.id};
        start.startMoney = 2000;
        start.playerColors = {{OWN_ID, "blue"}, {ada.id, "pink"}};
        mara->sendGame(roomID, Commands::START_RESPONSE, start);
        mara->send(Commands::FRIENDSHIP_INVITE, FriendshipInviteCmd(ada.id, "Ada", ""));
    }
    // No frame has run since all three came.
    ASSERT_TRUE(Support::eventually([&] { return hasCome.load(); }));
    await(
        [] { return Utils::traceTexts(30000).find("[MP] Receiving: friendship_invite data: {") != std::string::npos; });
    // The wait above ran the frames in which the start took effect. The request came right behind
    // it and must be shown, not dropped as one that came before the start.
    EXPECT_TRUE(table().gameStarted);
    EXPECT_TRUE(find("FriendRequest").isShown());
    EXPECT_THAT(Utils::traceTexts(30000), Not(HasSubstr("stopping lobby cmd")));
}

TEST_F(OnlinePlay, ATelevisionFollowsARunningGameByItsCode) {
    start();
    RemotePlayer& ada = addPlayer("Ada");
    startRoom({ada.id, addPlayer("Bo").id}, "HelloweenBoard");
    // The watcher comes only after the start and another thirty seconds, so it has to catch up
    // with a game that is well under way.
    await([&] { return !ada.received("start").empty(); });
    wait(30);
    // What a game on this device leaves behind must not give the watcher a seat.
    model.selfPlayerInfo.id = ada.id;

    click("CastButton");
    enterCode("3" + std::to_string(roomID));
    awaitBoard();
    EXPECT_EQ(table().boardID(), "HelloweenBoard");
    const std::size_t rolls = ada.received("player_rolled").size();
    // A watcher is asked nothing; it only closes the trades that it is shown.
    person.beforePress = [](const Ui::Node& control) { EXPECT_EQ(control.name(), "OKButton"); };
    // Each poll first lets person act, because a trade left open would keep a panel active and the
    // condition could never hold. With 4 rolls at the beginning, it takes at least 17, a screen in
    // step with the server and no active panel.
    const auto hasMovedOn = [&] {
        person.act();
        return ada.received("player_rolled").size() > rolls + 12 && isInStep() &&
               !controller<QuorbelScene>().parts().hasActivePanels(true);
    };
    EXPECT_TRUE(waitUntil(hasMovedOn, 900));
    // A player ID of 0 means that the watcher has no seat, although the model was given Ada's ID
    // before.
    EXPECT_EQ(table().me().playerID, 0);

    click("ExitButton");
    awaitScene("InitScene");
    EXPECT_FALSE(model.watchConnection);
}

TEST_F(OnlinePlay, AWatcherThatLosesItsConnectionAfterTheGameDoesNotConnectAgain) {
    start();
    startRoom({addPlayer("Ada").id, addPlayer("Bo").id});
    click("CastButton");
    enterCode("1" + std::to_string(roomID));
    awaitBoard();
    // Once the game is over, a loss leaves the board as it is.
    table().gameOver = true;

    server.dropWatchers(roomID);
    await([this] { return !model.watchConnection->isConnected(); });
    // Leaves time for another attempt to connect. The one add_watcher request expected below is
    // that of the code entered at the start.
    wait(10);
    EXPECT_FALSE(model.watchConnection->isConnected());
    EXPECT_EQ(dialogText(), "");
    EXPECT_EQ(server.requests("add_watcher").size(), 1u);
}

TEST_F(OnlinePlay, ATelevisionSaysWhyItCannotWatch) {
    open("CastScene");
    // These are refused for their form: nothing entered, a leading zero, a letter, a sign, and a
    // number beyond 2147483647, the largest 32-bit integer. A lone "3" is not among them; below it
    // gets as far as a room that does not exist.
    for (const char* code : {"", "0", "045", "1a", "-145", "3999999999"}) {
        enterCode(code);
        EXPECT_THAT(dialogText(), HasSubstr("Invalid code")) << code;
        answer(0);
    }
    const std::string waitingRoom = "1" + std::to_string(server.openRoom({.maxPlayers = 2}));
    for (const auto& [code, reason] : {std::pair(waitingRoom, "not playing yet"), {"3", "does not exist"}}) {
        enterCode(code);
        await([this] { return !dialogText().empty(); });
        EXPECT_THAT(dialogText(), HasSubstr(reason));
        answer(0);
        // A refusal ends in the first scene, so the panel has to be opened again for the next
        // code. The last round leaves it open for the step after the loop.
        awaitScene("InitScene");
        click("CastButton");
    }

    // The server now hangs up instead of answering. The watcher must report this as a failed
    // connection, not as a reason given by the room.
    server.on("add_watcher", [](auto& from, auto&) { from.peer.close(); });
    enterCode(waitingRoom);
    await([this] { return !dialogText().empty(); });
    EXPECT_THAT(dialogText(), HasSubstr("Connection failed"));
    answer(0);

    // Names ending in .invalid are reserved and never resolve, so connecting fails without any
    // server. The scene is opened anew because it connects as it opens.
    Config::PLX_HOST = "nowhere.invalid";
    open("CastScene");
    ASSERT_TRUE(waitForNetwork([this] { return !dialogText().empty(); }));
    EXPECT_THAT(dialogText(), HasSubstr("Connection failed"));
    answer(0);
    EXPECT_EQ(scene().name(), "InitScene");
}

TEST_F(OnlinePlay, ATelevisionGoesOnWhileTheServerLeavesItsConnectUnanswered) {
    // With no room in its queue, the server lets the next connect wait for an answer.
    Support::LoopbackServer busy(0, 0);
    // Takes up the queue, so that the client's connect finds no room. It has to stay open until
    // the server accepts it.
    const auto filler = Platform::TcpSocket::connect(busy.HOST, busy.port(), Support::PATIENCE);
    ASSERT_TRUE(filler);
    Config::PLX_HOST = busy.HOST;
    Config::GAME_PORT = busy.port();
    // Set before the scene opens, so that the attempt made there runs with this limit and not the
    // usual one.
    FireSocket::Network::CoreClient::connectTimeout = Support::PATIENCE;
    open("CastScene");
    wait(10);
    EXPECT_TRUE(find("ConnectCanvas").isShown());
    EXPECT_FALSE(find("WatchPanel").isShown());
    EXPECT_EQ(dialogText(), "");

    // The same connect gets through once there is room, and nothing else follows it.
    ASSERT_TRUE(busy.accept());
    ASSERT_TRUE(waitForNetwork([this] { return find("WatchPanel").isShown(); }));
    EXPECT_FALSE(find("ConnectCanvas").isShown());
    // The accept before took the filler and this one takes the client. A third within the next 100
    // milliseconds would mean that the client had connected twice.
    ASSERT_TRUE(busy.accept());
    EXPECT_FALSE(busy.accept(std::chrono::milliseconds(100)));
}

// As from the tournament tables of the lobby: a refused watcher starts afresh, even when logged in.
TEST_F(OnlinePlay, AWatcherWhomTheRoomRefusesGoesBackToTheFirstScene) {
    logIn();
    await([] { return WatchConnection::isConnected(); });
    WatchConnection::watch(server.openRoom({.maxPlayers = 2}), "regular");
    await([this] { return !dialogText().empty(); });
    EXPECT_THAT(dialogText(), HasSubstr("not playing yet"));
    answer(0);
    awaitScene("InitScene");
    EXPECT_EQ(Scenes::getParam("showAds"), "");
    EXPECT_FALSE(model.watchConnection);
}

TEST_F(OnlinePlay, TheTableTimeShowsWheneverTablesHaveALifetime) {
    logIn();
    startRoom({OWN_ID, addPlayer("Ada").id});
    awaitBoard();
    const Ui::Node timeLimit = find("TimeLimit");
    EXPECT_FALSE(timeLimit.isShown());
    ASSERT_FALSE(model.isTournament);
    // With the tournament flag just checked to be off, the lifetime alone must bring up the time.
    model.tournamentMaxLifeMins = 30;
    model.lastTourTableStarted = Ui::frameTime();
    // After 31 of the 1800 seconds, 29 minutes and 29 seconds remain, which show as 29.
    wait(31);
    EXPECT_TRUE(timeLimit.isShown());
    EXPECT_EQ(timeLimit.text(), "29");
}

TEST_F(OnlinePlay, ALoginWithSomebodyElsesTokenIsTurnedAway) {
    FireSocket::FireSocketClient forger(Config::PLX_HOST, Config::GAME_PORT);
    NewPlayer login;
    login.id = OWN_ID;
    login.nickname = "Mara";
    // The token is made for Ada's name but sent with Mara's, so it does not fit the login that
    // carries it.
    login.oauth_token = ModelLocator::getToken("Ada", OWN_ID);
    ASSERT_TRUE(forger.Connect());
    forger.Send("new player", login);
    // Without this wait, the player would be offline simply because the login had not arrived yet.
    ASSERT_TRUE(Support::eventually([this] { return !server.requests("new player").empty(); }));
    EXPECT_FALSE(server.isOnline(OWN_ID));
}

} // namespace
