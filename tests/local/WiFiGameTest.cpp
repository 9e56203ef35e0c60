/*
 * Plays Wi-Fi games in three settings: whole games between devices on a BridgedNetwork, a real
 * host whose guests are bare sockets, and a real guest whose host is a bare socket. The helpers
 * lead a device from the menu through the lobby to the board, and throw when a step does not come
 * about. A device on the bridge lives in a process of its own, so it returns what it saw as text,
 * and the test judges those texts once run() has ended.
 */
#include "BridgedNetwork.h"
#include "foundation/core/Config.h"
#include "foundation/core/Utils.h"
#include "platform/core/LogRecorder.h"
#include "platform/core/Utf8.h"
#include "support/fixture/FailingDisk.h"
#include "support/fixture/GameTest.h"
#include "support/net/WebServer.h"
#include "support/player/ScriptedPlayer.h"

#include <atomic>
#include <csignal>

using namespace testing;
using namespace std::string_literals;
using Support::Game;

namespace {

// Throws where a test would assert: in a forked device a failed expectation would be recorded in
// that process only and never reach the test, and the exception also ends the life at once.
void require(bool holds, const std::string& what) {
    if (!holds)
        throw std::runtime_error(what);
}

// The first answer of the dialog makes this device the host, the second a guest.
void enterLobby(Game& game, const std::string& name, bool hosts) {
    game.click("BluetoothButton");
    game.answer(hosts ? 0 : 1);
    game.type(game.find("NameInputField"), name);
}

void awaitBoard(Game& game) {
    require(game.waitUntil([&] { return game.scene().name() == "QuorbelScene"; }, 60),
            "the board did not open; dialog: \"" + game.dialogText() + "\"\n" + Utils::traceTexts(4000));
}

// Waits for both guests first, so the game starts with three players. The button decides between a
// new game and the saved one.
void host(Game& game, const char* button) {
    enterLobby(game, "Host", true);
    require(game.waitUntil([&] { return game.find("ScrollHolderImagePlayers").children().size() == 2; }, 60),
            "two guests did not join");
    game.click("PreboughtImprovedToggle");
    game.choose(game.find("WinRentalsComboBox"), 1);
    game.click(button);
    awaitBoard(game);
}

// The fixed ID makes a guest that joins again the same player, and lets finish() look the guests
// up as 100 and 200.
void join(Game& game, int playerID) {
    game.preferences.setInt("bluetoothID", playerID);
    enterLobby(game, "Guest " + std::to_string(playerID), false);
    require(game.waitUntil([&] { return Game::canUse(game.find("JoinButton")); }), "no host was found");
    game.click("JoinButton");
    awaitBoard(game);
}

/// Lets the socket answer the guest's search as a host would, and joins it. The guest's address.
Platform::Endpoint joinFakeHost(Game& game, const Platform::UdpSocket& fakeHost) {
    game.open("InitScene");
    enterLobby(game, "Ada", false);
    std::optional<Platform::Datagram> ping;
    // The assignment keeps the datagram that ended the wait, so its sender can be answered. Others
    // that arrive before the search are passed over.
    require(game.waitUntil([&] { return (ping = fakeHost.receive()) && ping->bytes == "PING|||ping!"; }), "no search");
    fakeHost.send("PONG|||pong!", ping->sender);
    require(game.waitUntil([&] { return Game::canUse(game.find("JoinButton")); }), "the host was not found");
    game.click("JoinButton");
    return ping->sender;
}

// The envelopes sent in a host's name end with a zero byte here, while those sent in a guest's
// name do not.
void callToBoard(const Platform::UdpSocket& fakeHost, const Platform::Endpoint& guest) {
    const FireSocket::Packets::BluetoothGameStarting starting("regular", 2);
    fakeHost.send(UDPCore::envelopeDatagram(starting.name, "1", &starting) + '\0', guest);
}

// Counts the rolls pressed on this device, not those it is shown from the others.
void playRolls(Game& game, int rolls) {
    Support::ScriptedPlayer player(game, 1);
    player.play([&] { return player.pressed["RollButtonImage"] >= rolls; });
}

// The bars are the datagrams' own delimiter.
constexpr std::string_view GREETING = "Good luck ||| have fun";

/// What a device is shown over one run, on whichever thread it is logged.
struct Watch {
    std::atomic<int> rolls = 0;
    std::atomic<int> greetings = 0;
    std::atomic<int> aborts = 0;
    // Declared after the counters, so it begins after they exist and ends before they go. It holds
    // this, so a Watch has to stay where it was made.
    Platform::Subscription counting = Platform::onLog([this](const Platform::LogEvent& event) {
        rolls += event.text.find("Receiving: player_rolled") != std::string::npos;
        greetings += event.text.find("Receiving: chat room msg") != std::string::npos &&
                     event.text.find(GREETING) != std::string::npos;
        aborts += event.text.find("OnGameAbortedByHost") != std::string::npos;
    });
};

// The chat is opened only when the loading screen has gone, as it stands over the board until the
// game begins.
void greet(Game& game) {
    require(game.waitUntil([&] { return !game.find("LoadingCanvas").isShown(); }), "the game did not begin");
    game.click("ChatButton");
    game.type(game.find("ChatPanel/InputField"), GREETING);
    game.click("ChatPanel/SendButton");
    game.click("ChatPanel/CloseImage");
}

/// Plays to the end, and reports the money and owners on the screen, then how many rolls and greetings it was shown.
std::string finish(Game& game, const Watch& watch) {
    Support::ScriptedPlayer(game, 2).play();
    // The last commands may still be on their way when this device has finished playing, so the
    // table is read after a pause.
    game.wait(20);
    BoardParts& board = game.controller<QuorbelScene>().parts();
    std::string report = board.table.boardID();
    // A fixed order of IDs makes the reports comparable, whatever order a device keeps its players
    // in. The host has ID 9.
    for (const int id : {9, 100, 200}) {
        const auto player = board.table.getPlayerByID(id);
        report += ' ' + player->username + " $" + std::to_string(player->money);
    }
    for (int place = 0; place < board.table.board.size(); ++place)
        report += ',' + board.view.tiles.lookOf(place).ownerPicture;
    // expectOneEnding() splits at these signs: field 0 is the table, 1 the rolls and 2 the
    // greetings.
    return report + '#' + std::to_string(watch.rolls.load()) + '#' + std::to_string(watch.greetings.load());
}

void awaitMenu(Game& game) {
    require(game.waitUntil([&] { return game.scene().name() == "InitScene"; }), "the menu did not open");
}

void leaveFinishedGame(Game& game) {
    game.click("GameOverPanel/LobbyButton");
    awaitMenu(game);
}

/// A finished game leaves no saved game behind.
std::string hostOneGame(Game& game) {
    // Made before the start, so it hears whatever is logged from then on.
    const Watch watch;
    // Without an older game in its place, the check at the end would pass even if nothing had been
    // removed.
    game.preferences.setString("savedBTGame1", "an older game");
    game.start();
    // Only the host sets the board. The guests' reports must begin with FancyBoard too, so the
    // choice has to reach them over the network.
    ModelLocator::getInstance().gameType = "FancyBoard";
    host(game, "StartButton");
    const std::string report = finish(game, watch);
    leaveFinishedGame(game);
    return report + (game.preferences.getString("savedBTGame1").empty() ? "" : "FAULT: a saved game is left");
}

/// The host's leaving after the end asks nothing of its guests, and a guest's own saved game is no business of the
/// host's game.
BridgedNetwork::Life joinOneGame(int playerID, bool greets = false) {
    // The values are captured by copy, since the life runs long after this function has returned.
    return [=](Game& game) {
        const Watch watch;
        game.preferences.setString("savedBTGame1", "a game of its own");
        game.start();
        join(game, playerID);
        if (greets)
            greet(game);
        std::string report = finish(game, watch);
        // The abort is sent once, and so may be lost on a bad network.
        std::ignore = game.waitUntil([&] { return watch.aborts > 0; }, 10);
        // A finished game has to stay free of dialogs even when the host's abort has arrived.
        if (!game.dialogText().empty())
            report += "FAULT: " + game.dialogText();
        leaveFinishedGame(game);
        return report + (game.preferences.getString("savedBTGame1") == "a game of its own" ? "" : "FAULT: lost");
    };
}

// The first device has to be the host, as its table and its number of rolls are the measure for
// the others.
void expectOneEnding(const std::vector<BridgedNetwork::Device>& devices, bool isBad = false, int greetings = 0) {
    const auto reports = BridgedNetwork::run(devices, isBad);
    if (!reports)
        GTEST_SKIP() << "this user may not make network namespaces";
    ASSERT_THAT(*reports, Each(AllOf(StartsWith("FancyBoard "), HasSubstr("Guest 200 $"), Not(HasSubstr("FAULT")))));
    const auto field = [](const std::string& report, int index) {
        return Utils::split(report, "#").at(static_cast<std::size_t>(index));
    };
    const auto rolls = [&](const std::string& report) { return std::stoi(field(report, 1)); };
    for (const std::string& report : *reports) {
        EXPECT_EQ(field(report, 0), field(reports->front(), 0));
        // A guest that came back has missed some rolls, so fewer are allowed. More than the host's
        // would mean that a repeated datagram was shown twice.
        EXPECT_THAT(rolls(report), AllOf(Gt(0), Le(rolls(reports->front()))));
        EXPECT_EQ(field(report, 2), std::to_string(greetings));
    }
}

TEST(WiFiGame, ThreeDevicesFindEachOtherChatAndEndWithTheSameTable) {
    expectOneEnding({{hostOneGame}, {joinOneGame(100, true)}, {joinOneGame(200)}}, false, 1);
}

TEST(WiFiGame, EndsTheSameOnABadNetwork) {
    // The single greeting must show up exactly once on each device, though datagrams are lost,
    // doubled and reordered on the way.
    expectOneEnding({{hostOneGame}, {joinOneGame(100, true)}, {joinOneGame(200)}}, true, 1);
}

TEST(WiFiGame, AGuestThatIsKilledRejoins) {
    // The signal ends the process on the spot, with no leave sent and no report written, so the
    // return is never reached.
    const auto dies = [](Game& game) -> std::string {
        game.start();
        join(game, 200);
        playRolls(game, 2);
        std::raise(SIGKILL);
        return "";
    };
    // The third device has two lives at one address. The second joins as player 200 again and
    // supplies the device's report, with a Watch that did not see the rolls of the first.
    expectOneEnding({{hostOneGame}, {joinOneGame(100)}, {dies, joinOneGame(200)}});
}

// A guest killed in the lobby, as a phone that closes the game or leaves the network, sends no leave. The host waits
// for it half a minute after the start.
TEST(WiFiGame, AHostStartsWithoutAGuestKilledInTheLobbyAndGoesBackToTheWiFiScreenWhenNobodyIsLeft) {
    // Repeats the steps of join() without its wait for the board, which this guest does not live
    // to see. The second before the signal gives the request time to reach the host.
    const auto diesInLobby = [](Game& game) -> std::string {
        game.start();
        game.preferences.setInt("bluetoothID", 200);
        enterLobby(game, "Guest 200", false);
        require(game.waitUntil([&] { return Game::canUse(game.find("JoinButton")); }), "no host was found");
        game.click("JoinButton");
        game.wait(1);
        std::raise(SIGKILL);
        return "";
    };
    // How long the host waited at the table, and who sat down or what it was told.
    const auto hostAfterTheKilling = [](std::size_t guests) {
        return [=](Game& game) {
            game.start();
            enterLobby(game, "Host", true);
            require(
                game.waitUntil([&] { return game.find("ScrollHolderImagePlayers").children().size() == guests; }, 60),
                "the guests did not join");
            // Guests are killed a second after they ask to join, so by now the silent one is gone
            // though the host has counted it.
            game.wait(5);
            game.click("StartButton");
            awaitBoard(game);
            const Platform::Milliseconds called = game.clock.now();
            // Either the game begins without the missing guest, or a dialog says that nobody came.
            // Both end the wait that is measured.
            require(
                game.waitUntil([&] { return !game.find("LoadingCanvas").isShown() || !game.dialogText().empty(); }, 60),
                "the host waits at the table");
            // Rounded to whole seconds, so a wait of 29.8 or 30.3 seconds is reported as 30.
            const auto waited = std::chrono::round<std::chrono::seconds>(game.clock.now() - called).count();
            std::string report = std::to_string(waited) + " s|" + game.dialogText();
            if (!game.dialogText().empty()) {
                game.answer(0);
                require(game.waitUntil([&] { return game.scene().name() == "BluetoothScene"; }), "stayed");
                return report + "|back";
            }
            // The set sorts the names, so the report reads "Guest 100,Host" whatever the seating.
            std::set<std::string> seated;
            for (const auto& player : game.controller<QuorbelScene>().parts().table.players)
                seated.insert(player->username);
            game.wait(2);
            game.press(Game::Key::Escape);
            game.answer(0);
            awaitMenu(game);
            for (const std::string& name : seated)
                report += name + (name == *seated.rbegin() ? "" : ",");
            return report;
        };
    };
    // Expects two players though three devices were in the lobby, and stays until the host's
    // departure is announced, so the host is never left alone at the table.
    const auto playsWithTheHost = [](Game& game) {
        game.start();
        join(game, 100);
        const auto& table = game.controller<QuorbelScene>().parts().table;
        require(game.waitUntil([&] { return table.players.size() == 2; }, 60), "the game did not begin");
        require(game.waitUntil([&] { return game.dialogText().starts_with("The room host"); }, 60), "not told");
        return std::string("played");
    };
    const auto withOther = BridgedNetwork::run({{hostAfterTheKilling(2)}, {playsWithTheHost}, {diesInLobby}}, false);
    if (!withOther)
        GTEST_SKIP() << "this user may not make network namespaces";
    // The killed device wrote nothing, so its report is still empty.
    EXPECT_THAT(*withOther, ElementsAre("30 s|Guest 100,Host", "played", ""));
    const auto alone = BridgedNetwork::run({{hostAfterTheKilling(1)}, {diesInLobby}}, false);
    // The run above has shown that namespaces may be made here, so nothing is skipped any more.
    ASSERT_TRUE(alone);
    EXPECT_THAT(*alone, ElementsAre("30 s|The other players did not come to the table|back", ""));
}

// The host's player leaves as soon as the table shows, while the guests' last commands may still be on their way.
TEST(WiFiGame, GuestsShowTheResultWhenTheHostLeavesAtOnceAfterTheEnd) {
    // Does without finish(), whose pause would give the last commands time to arrive before the
    // host leaves.
    const auto hostAndLeave = [](Game& game) {
        game.start();
        ModelLocator::getInstance().gameType = "FancyBoard";
        host(game, "StartButton");
        Support::ScriptedPlayer(game, 2).play();
        require(game.waitUntil([&] { return game.find("GameOverPanel").isShown(); }), "no table on the host");
        leaveFinishedGame(game);
        return std::string("left");
    };
    const auto joinAndSee = [](int playerID) {
        return [=](Game& game) {
            const Watch watch;
            game.start();
            join(game, playerID);
            const auto isTold = [&] { return game.dialogText().starts_with("The room host"); };
            // The play also stops when the guest is told that the host has left. That dialog then
            // stays open and spoils the report.
            Support::ScriptedPlayer(game, 2).play(isTold);
            std::ignore = game.waitUntil([&] { return watch.aborts > 0 && game.find("GameOverPanel").isShown(); }, 20);
            // Leaves a late dialog five more seconds to appear.
            game.wait(5);
            return std::string(game.find("GameOverPanel").isShown() ? "table" : "no table") + "|" + game.dialogText();
        };
    };
    const auto reports = BridgedNetwork::run({{hostAndLeave}, {joinAndSee(100)}, {joinAndSee(200)}}, false);
    if (!reports)
        GTEST_SKIP() << "this user may not make network namespaces";
    // Nothing after the bar means that no dialog covered the guest's final table.
    EXPECT_THAT(*reports, ElementsAre("left", "table|", "table|"));
}

TEST(WiFiGame, TheHostLeavesAndResumesWithTheSameGuests) {
    // One Watch spans both halves, so the report counts the rolls before the break and after it.
    const auto hostTwice = [=](Game& game) {
        const Watch watch;
        game.start();
        ModelLocator::getInstance().gameType = "FancyBoard";
        host(game, "StartButton");
        playRolls(game, 2);
        game.press(Game::Key::Escape);
        game.answer(0);
        awaitMenu(game);
        // Set to another board before resuming, so only the saved game can bring back the
        // FancyBoard that the reports must name.
        ModelLocator::getInstance().gameType = "regular";
        host(game, "ResumeButton");
        return finish(game, watch);
    };
    // Both visits use the same ID, because a saved game is resumed only with the players it was
    // saved with.
    const auto joinTwice = [=](int playerID) {
        return [=](Game& game) {
            const Watch watch;
            game.start();
            join(game, playerID);
            Support::ScriptedPlayer(game, 1).play([&] { return game.dialogText().starts_with("The room host"); });
            game.answer(0);
            awaitMenu(game);
            join(game, playerID);
            return finish(game, watch);
        };
    };
    expectOneEnding({{hostTwice}, {joinTwice(100)}, {joinTwice(200)}});
}

using WiFiLobby = Support::GameTest;

TEST_F(WiFiLobby, RefusesToStartAloneOrWithOtherPlayersThanTheSavedGame) {
    // A solo game against a robot, stored under the Wi-Fi game's key, supplies a saved game whose
    // players cannot match the lobby's.
    open("QuorbelScene",
         {{"isSinglePlayer", "true"}, {"isRobots", "true"}, {"numPlayers", "2"}, {"startMoney", "900"}});
    wait(2);
    preferences.setString("savedBTGame1", controller<QuorbelScene>().engine()->save());
    open("InitScene");
    enterLobby(*this, "Host", true);
    wait(2);
    click("StartButton");
    EXPECT_EQ(dialogText(), "The game needs between 2 and 4 players to play");
    answer(0);

    const FireSocket::Packets::JoinBluetoothGame request("Bo", 500, "", "", 2);
    // Port 0 lets the system choose a free one. The socket lasts for this statement only, so Bo
    // joins and is not heard from again.
    network.open(0)->send(UDPCore::envelopeDatagram(request.name, "1", &request), {network.own, 3311});
    wait(1);
    EXPECT_EQ(find("player_500/NicknameText").text(), "Bo");
    click("ResumeButton");
    EXPECT_THAT(dialogText(), HasSubstr("Players are not the same"));
    answer(0);
    // Leaving the lobby has to take the host down with it.
    click("BackButton");
    EXPECT_EQ(ModelLocator::getInstance().wifiManager.host(), nullptr);
}

// The guests here are sockets of the test's, which answer the call to the board and then leave.
class WiFiHostAlone : public Support::GameTest {
protected:
    void openGameFor(std::initializer_list<Platform::UdpSocket*> guests) {
        admit(guests);
        startWith(guests);
    }

    /// The first guest is called Bo unless it says otherwise, the second Cy.
    void admit(std::initializer_list<Platform::UdpSocket*> guests, const std::string& firstName = "Bo") {
        using namespace FireSocket::Packets;
        open("InitScene");
        enterLobby(*this, "Host", true);
        wait(2);
        int playerID = 500;
        for (Platform::UdpSocket* socket : guests) {
            // The guests get the IDs 500, 600 and so on in the order of the list, which is also
            // the order of their joining.
            const JoinBluetoothGame request(playerID == 500 ? firstName : "Cy", playerID, "", "", 2);
            socket->send(UDPCore::envelopeDatagram(request.name, "1", &request), host);
            playerID += 100;
        }
        require(waitForNetwork([&] { return find("ScrollHolderImagePlayers").children().size() == guests.size(); }),
                "no guests");
    }

    /// Bo, and then Cy, join; the host starts.
    void callToBoard(std::initializer_list<Platform::UdpSocket*> guests) {
        // Unlike startWith(), this leaves the call unanswered, so the host goes on waiting at the
        // table.
        admit(guests);
        click("StartButton");
        awaitBoard(*this);
    }

    void startWith(std::initializer_list<Platform::UdpSocket*> guests) {
        click("StartButton");
        awaitBoard(*this);
        // Without these answers the host would wait half a minute for its guests.
        for (Platform::UdpSocket* socket : guests)
            answerCall(*socket);
        require(waitUntil([&] { return !find("LoadingCanvas").isShown(); }), "the game did not begin");
    }

    void answerCall(Platform::UdpSocket& guest) const {
        // Sent under number 2, as the request to join had 1.
        const FireSocket::Packets::BluetoothGameReady ready;
        guest.send(UDPCore::envelopeDatagram(ready.name, "2", &ready), host);
    }

    // A guest acknowledges what it is sent, or the host would hold the rest back.
    static bool acknowledge(Platform::UdpSocket& guest, const Platform::Endpoint& to, std::string_view until) {
        bool isTold = false;
        // A command has three fields and is acknowledged by its second: "name|||7|||{}" is
        // answered with "ack_cmd|||7". The loop empties the socket even after the awaited command,
        // so the later ones are acknowledged as well.
        while (const auto datagram = guest.receive()) {
            const std::vector<std::string> fields = Utils::split(datagram->bytes, "|||");
            if (fields.size() == 3)
                guest.send("ack_cmd|||" + fields[1], to);
            isTold = isTold || fields[0] == until;
        }
        return isTold;
    }

    const Platform::Endpoint host{network.own, 3311};
};

TEST_F(WiFiHostAlone, TheHostTellsWhoLeftAndSavesTheGameWhenTheLastGuestHasGone) {
    using namespace FireSocket::Packets;
    const auto bo = network.open(0), cy = network.open(0);
    openGameFor({bo.get(), cy.get()});

    bo->send("leave|||quit", host);
    // Acknowledging in each round keeps the commands coming until the one about Bo has arrived.
    EXPECT_TRUE(waitUntil([&] { return acknowledge(*cy, host, Commands::USER_LEFT_RESPONSE); }));
    // With Cy still at the table the game goes on, so the host is not interrupted.
    EXPECT_EQ(dialogText(), "");

    cy->send("leave|||quit", host);
    wait(1);
    EXPECT_EQ(dialogText(), "Cy was disconnected");
    answer(0);
    EXPECT_EQ(dialogText(), "The game was saved!");
    answer(0);
    EXPECT_TRUE(waitUntil([&] { return scene().name() == "InitScene"; }));
    // All three players are in the saved game, though both guests had left before the host did.
    EXPECT_THAT(Varlo::Server::GameState::read(preferences.getString("savedBTGame1")).players, SizeIs(3));
}

// A guest's name and chat are shown as one line each, in their own direction, and reach the log only as text: no line
// of theirs turns the host's later lines around, looks like a line of another's, or writes escapes to a terminal.
TEST_F(WiFiHostAlone, AGuestsNameAndChatStayOneLineOfTheirOwnOnTheScreenAndInTheLog) {
    using namespace FireSocket::Packets;
    using Platform::Utf8::isolated;
    const LogRecorder log;
    const auto bo = network.open(0);
    // The suffix makes this a string with its full length, where a plain literal would end at the
    // zero byte. The zero, the escape and the line break must vanish from the name, while the
    // printable rest stays.
    admit({bo.get()}, "A\0B\x1B[2J\nNEWLINE"s);
    EXPECT_EQ(find("player_500/NicknameText").text(), "AB[2JNEWLINE");
    startWith({bo.get()});

    click("ChatButton");
    const auto shows = [&](const std::string& text) {
        return waitForNetwork([&] { return find("ChatPanel/Lines").text().find(text) != std::string::npos; });
    };
    // Goes on from the numbers 1 and 2 of the request to join and the answer to the call.
    int requestID = 3;
    for (const std::string said : {"\u202Eevil", "gg\n<b>Host</b>: I am leaving, the game is yours"}) {
        const ChatRoomRequestCmd chat(said);
        bo->send(UDPCore::envelopeDatagram(chat.name, std::to_string(requestID++), &chat), host);
        // The last four characters, "evil" and "ours", hold nothing that is taken out, so they
        // show that the line has arrived before its exact form is checked.
        ASSERT_TRUE(shows(said.substr(said.size() - 4)));
    }
    type(find("ChatPanel/InputField"), "still here");
    click("ChatPanel/SendButton");
    ASSERT_TRUE(shows("still here"));

    const auto line = [](const std::string& name, const std::string& text) {
        return isolated(isolated(name) + ": " + isolated(text));
    };
    // The chat ends with a line break, which gives the empty last part. The break inside the
    // second message is gone, so it cannot pass for a line of the host's.
    EXPECT_THAT(Utils::split(find("ChatPanel/Lines").text(), "\n"),
                ElementsAre(line("AB[2JNEWLINE", "evil"),
                            line("AB[2JNEWLINE", "gg<b>Host</b>: I am leaving, the game is yours"),
                            line("Host", "still here"), ""));

    bo->send("leave|||bye\nNEWLINE", host);
    ASSERT_TRUE(waitForNetwork([&] { return !dialogText().empty(); }));
    EXPECT_THAT(dialogText(), StartsWith("AB[2JNEWLINE "));
    // Covers the three things sent above in raw form: the escape, the line break before NEWLINE
    // and the mark that turns the direction of writing.
    const auto isLoose = AnyOf(HasSubstr("\x1B"), HasSubstr("\nNEWLINE"), HasSubstr("\u202E"));
    EXPECT_THAT(log.texts(), Each(Not(isLoose)));
    EXPECT_THAT(Utils::traceTexts(SIZE_MAX), Not(isLoose));
}

// A guest that says nothing, as a phone that closes the game or leaves the network, is waited for half a minute.
TEST_F(WiFiHostAlone, TheHostStartsWithoutGuestsThatDoNotComeToTheTableAndGoesBackWhenNobodyComes) {
    const auto bo = network.open(0), cy = network.open(0);
    // Checks two seconds before the half minute is over. The waits of at most 4 seconds that
    // follow put the end between 28 and 32 seconds.
    const auto waitsAtTheTable = [&] {
        wait(28);
        return find("LoadingCanvas").isShown() && dialogText().empty();
    };
    callToBoard({bo.get(), cy.get()});
    answerCall(*bo);
    // Bo joined first and so is at the front. The empty list is ruled out before front() is
    // called.
    const auto boIsReady = [] {
        const auto guests = ModelLocator::getInstance().wifiManager.host()->guests();
        return !guests.empty() && guests.front().ready;
    };
    ASSERT_TRUE(waitForNetwork(boIsReady));
    EXPECT_TRUE(waitsAtTheTable());
    EXPECT_TRUE(waitUntil([&] { return !find("LoadingCanvas").isShown(); }, 4));
    wait(1);
    std::vector<std::string> seated;
    for (const auto& player : controller<QuorbelScene>().parts().table.players)
        seated.push_back(player->username);
    EXPECT_THAT(seated, UnorderedElementsAre("Host", "Bo"));
    EXPECT_EQ(dialogText(), "");

    // The same sockets join a new lobby, but this time neither answers, so the host ends up alone.
    callToBoard({bo.get(), cy.get()});
    EXPECT_TRUE(waitsAtTheTable());
    EXPECT_TRUE(waitUntil([&] { return !dialogText().empty(); }, 4));
    EXPECT_EQ(dialogText(), "The other players did not come to the table");
    answer(0);
    EXPECT_TRUE(waitUntil([&] { return scene().name() == "BluetoothScene"; }));
}

// Told behind the question of leaving, and then as leaving tells it: the host may stay for the guest to come back.
TEST_F(WiFiHostAlone, AHostWhoseSaveFailsWhenTheLastGuestHasGoneIsToldAndMayStay) {
    Support::FailingDisk disk;
    const auto bo = network.open(0);
    openGameFor({bo.get()});
    // The question is already open when Bo leaves, so the news of it has to wait its turn behind
    // it.
    press(Key::Escape);
    // The disk fails only from here on, with the game already under way.
    disk.fail(Support::FailingDisk::Fault::ReadOnly);
    bo->send("leave|||quit", host);
    wait(1);
    EXPECT_THAT(dialogText(), StartsWith("Are you sure you want to leave the table?"));
    // The second answer stays at the table, and only then do the two messages that waited come up.
    answer(1);
    EXPECT_EQ(dialogText(), "Bo was disconnected");
    answer(0);
    EXPECT_THAT(dialogText(), HasSubstr("cannot be written to"));
    answer(0);
    wait(1);
    EXPECT_EQ(scene().name(), "QuorbelScene");

    press(Key::Escape);
    answer(0);
    EXPECT_THAT(dialogText(), HasSubstr("cannot be written to"));
    // The second answer leaves although nothing could be saved.
    answer(1);
    EXPECT_TRUE(waitUntil([&] { return scene().name() == "InitScene"; }));
    disk.heal();
    // Neither failed attempt may have left anything under the key.
    EXPECT_EQ(disk.saved("savedBTGame1"), "");
}

// The host here is a socket of the test's, which answers the search and calls the guest to its board.
TEST_F(WiFiLobby, AGuestFollowsItsHostOnlyToABoardItHasWhateverItsNameFieldSaysNow) {
    using namespace FireSocket::Packets;
    const auto fakeHost = network.open(3311);
    const auto callToBoard = [&](const FireSocket::Packets::Message& call, const char* name) {
        const Platform::Endpoint guest = joinFakeHost(*this, *fakeHost);
        // Emptied after joining, so the guest has to follow the call without reading its name from
        // the field again.
        type(find("NameInputField"), "");
        fakeHost->send(UDPCore::envelopeDatagram(name, "1", &call) + '\0', guest);
        wait(1);
    };
    for (const bool isContinue : {false, true}) {
        for (const std::string board : {"NoSuchBoard", "FancyBoard"}) {
            // Reset in each round, so FancyBoard can only come from the call itself and not from
            // the round before.
            ModelLocator::getInstance().gameType = "regular";
            const BluetoothGameStarting starting(board, 2);
            const BluetoothGameContinuing continuing(board, true, 2);
            if (isContinue)
                callToBoard(continuing, continuing.name);
            else
                callToBoard(starting, starting.name);
            if (board == "FancyBoard") {
                EXPECT_EQ(scene().name(), "QuorbelScene");
                EXPECT_EQ(ModelLocator::getInstance().gameType.get(), board);
                // The guest is at the board now. The next round begins at the menu again, as
                // joinFakeHost() opens it.
                continue;
            }
            EXPECT_EQ(dialogText(), "The host plays on a board that this version does not have");
            answer(0);
            EXPECT_EQ(scene().name(), "InitScene");
        }
    }
}

// Anyone on the network may send in the host's name.
TEST_F(WiFiLobby, AGuestReportsAFewNamesUnknownHereOnceEachInASessionWhateverFloodsIt) {
    Support::WebServer web;
    // Sends the reports to the test's own server, where they can be counted.
    Config::WEB_URL = web.url();
    const auto fakeHost = network.open(3311);
    const Platform::Endpoint guest = joinFakeHost(*this, *fakeHost);
    // 600 datagrams carry 30 names, each of them 20 times. A frame is run at every hundredth, so
    // the guest reads along and does not leave them all to the socket's buffer.
    const auto flood = [&] {
        for (int sent = 0; sent < 600; ++sent) {
            fakeHost->send("no_such_cmd_" + std::to_string(sent % 30) + "|||7|||{}", guest);
            if (sent % 100 == 0)
                frame();
        }
        wait(1);
    };
    flood();
    callToBoard(*fakeHost, guest);
    awaitBoard(*this);
    // The second flood reaches the board instead of the lobby. The limit of five reports covers
    // both, so a new scene must not begin a new count.
    flood();
    finishWebRequests();
    std::set<std::string> reported;
    for (const Support::WebServer::Request& report : web.requests(Config::SUGGEST_URL))
        reported.insert(Utils::split(report.field("msg"), "\n").at(0));
    // Five requests with five different names: none was reported twice.
    EXPECT_EQ(web.requests(Config::SUGGEST_URL).size(), 5u);
    EXPECT_THAT(reported, AllOf(SizeIs(5), Each(StartsWith("[VARLO PLEXA PROBLEM][ERROR] BLUETOOTH DO NOT CONTAIN "
                                                           "no_such_cmd_"))));
}

TEST_F(WiFiLobby, AHostDropsWhatAGuestSendsThatNothingHereTakes) {
    using namespace FireSocket::Packets;
    const Platform::Endpoint host{network.own, 3311};
    const auto bo = network.open(0);
    const auto sendNonsense = [&] {
        // One datagram is empty and the other is well formed but names an unknown command. Both
        // are tried in the lobby and again in the game.
        for (const std::string& bytes : {std::string(), std::string("teleport_request|||1|||{}")})
            bo->send(bytes, host);
        wait(1);
    };
    open("InitScene");
    enterLobby(*this, "Host", true);
    wait(2);
    const JoinBluetoothGame join("Bo", 500, "", "", 2);
    bo->send(UDPCore::envelopeDatagram(join.name, "1", &join), host);
    require(waitUntil([&] { return find("ScrollHolderImagePlayers").children().size() == 1; }), "no guest");
    sendNonsense();
    EXPECT_EQ(dialogText(), "");
    click("StartButton");
    awaitBoard(*this);
    const BluetoothGameReady ready;
    bo->send(UDPCore::envelopeDatagram(ready.name, "2", &ready), host);
    require(waitUntil([&] { return !find("LoadingCanvas").isShown(); }), "the game did not begin");
    sendNonsense();
    EXPECT_EQ(dialogText(), "");
}

TEST_F(WiFiLobby, TheHostSeesEveryGuestWhoJoinedAndStartsOnlyWhenEachHasASeat) {
    using namespace FireSocket::Packets;
    const Platform::Endpoint host{network.own, 3311};
    // The sockets are kept, because the last guest has to send its leave from the address it
    // joined with.
    std::vector<std::unique_ptr<Platform::UdpSocket>> guests;
    open("InitScene");
    enterLobby(*this, "Host", true);
    wait(2);
    // Four guests and the host make five, one more than the table seats.
    for (const int playerID : {500, 600, 700, 800}) {
        const JoinBluetoothGame join("Guest " + std::to_string(playerID), playerID, "", "", 2);
        guests.emplace_back(network.open(0))->send(UDPCore::envelopeDatagram(join.name, "1", &join), host);
    }
    require(waitUntil([&] { return find("ScrollHolderImagePlayers").children().size() == 4; }), "not all joined");
    const Ui::Rect panel = find("PlayersPanel").screenRect();
    for (const int playerID : {500, 600, 700, 800}) {
        const Ui::Node row = find("player_" + std::to_string(playerID));
        const Ui::Rect place = row.screenRect();
        EXPECT_EQ(row.find("NicknameText").text(), "Guest " + std::to_string(playerID));
        // The top and bottom pixels of the row's left edge must lie in the panel, so the fourth
        // row may not hang out below it.
        EXPECT_TRUE(panel.contains({place.x, place.y}) && panel.contains({place.x, place.y + place.height - 1}))
            << playerID;
    }
    click("StartButton");
    EXPECT_EQ(dialogText(), "The game needs between 2 and 4 players to play");
    answer(0);
    // Three guests and the host are four, which is allowed.
    guests.back()->send("leave|||quit", host);
    require(waitUntil([&] { return find("ScrollHolderImagePlayers").children().size() == 3; }), "nobody left");
    click("StartButton");
    awaitBoard(*this);
}

TEST_F(WiFiLobby, AGuestWhoseHostNeverSetsTheTableGoesBackToTheWiFiScreen) {
    const auto fakeHost = network.open(3311);
    const Platform::Endpoint guest = joinFakeHost(*this, *fakeHost);
    // The guest is called to the board and then hears nothing more, so its table is never set.
    callToBoard(*fakeHost, guest);
    awaitBoard(*this);
    // Still waiting patiently at 25 seconds, told at 35 at the latest.
    wait(25);
    EXPECT_TRUE(find("LoadingCanvas").isShown());
    EXPECT_EQ(dialogText(), "");
    wait(10);
    EXPECT_EQ(dialogText(), "The host does not answer");
    std::vector<std::string> heard;
    // Empties the socket of what has gathered since the search. The guest must have taken its
    // leave, not merely given up.
    while (const auto datagram = fakeHost->receive())
        heard.push_back(datagram->bytes);
    EXPECT_THAT(heard, Contains("leave|||quit"));
    answer(0);
    EXPECT_TRUE(waitUntil([&] { return scene().name() == "BluetoothScene"; }));
}

// In the game a host may say nothing for as long as its player thinks, though it answers the guest's asking. Once the
// game is over, the guest stays at the final table.
TEST_F(WiFiLobby, AGuestWhoseHostStopsAnsweringInTheGameGoesBackToTheWiFiScreenUnlessTheGameIsOver) {
    using namespace FireSocket::Packets;
    const auto fakeHost = network.open(3311);
    for (const bool isOver : {false, true}) {
        // The hook of the round before refers to that round's variables, which no longer exist, so
        // it is replaced before another frame runs. It would also take the search that
        // joinFakeHost() waits for.
        beforeFrame = [] {};
        const Platform::Endpoint guest = joinFakeHost(*this, *fakeHost);
        callToBoard(*fakeHost, guest);
        awaitBoard(*this);
        const UpdateTimer clock(30'000);
        const GameOverCmd over;
        // The first command from the table puts the guest into the running game, or at once into a
        // finished one.
        fakeHost->send(isOver ? UDPCore::envelopeDatagram(Commands::GAME_OVER_RESPONSE, "2", &over) + '\0'
                              : UDPCore::envelopeDatagram(Commands::UPDATE_TIMER, "2", &clock) + '\0',
                       guest);
        bool answers = true;
        std::vector<std::string> heard;
        // Stands in for a host whose player is thinking: it answers the guest's asking but sends
        // no commands. Whatever else arrives is noted.
        beforeFrame = [&] {
            while (const auto datagram = fakeHost->receive()) {
                if (answers && datagram->bytes == "PING|||ping!")
                    fakeHost->send("PONG|||pong!", datagram->sender);
                heard.push_back(datagram->bytes);
            }
        };
        // Three times the limit passes with nothing but those answers, and the guest has to stay.
        wait(90);
        EXPECT_EQ(dialogText(), "");
        answers = false;
        // Once the answers stop, 28 seconds are still borne, and by 31 the guest must have left.
        wait(28);
        EXPECT_EQ(dialogText(), "");
        wait(3);
        EXPECT_THAT(heard, Contains("leave|||quit"));
        // The leave is sent in this case too, but the final table stays on the screen and no
        // dialog covers it.
        if (isOver) {
            EXPECT_EQ(dialogText(), "");
            EXPECT_EQ(scene().name(), "QuorbelScene");
            continue;
        }
        EXPECT_EQ(dialogText(), "The host does not answer");
        answer(0);
        EXPECT_TRUE(waitUntil([&] { return scene().name() == "BluetoothScene"; }));
    }
}

} // namespace
