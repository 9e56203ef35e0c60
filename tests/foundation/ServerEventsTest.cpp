/*
 * Sends the client its server's events over a real loopback socket and checks the screens, dialogs
 * and shared model that result. The set-up lets the client connect to a listener, and the accepted
 * end plays the server. The receive helper sends one event and returns when the client has handled
 * it; after that, delays are measured in game time. Events that concern a screen leave their news
 * in the mailboxes, which the tests read directly.
 */
#include "foundation/Mailboxes.h"
#include "foundation/VarloBehaviour.h"
#include "foundation/core/Config.h"
#include "support/fixture/GameTest.h"
#include "support/net/FramePeer.h"

using namespace testing;
using Varlo::Client::VarloBehaviour;

namespace {

// The events against a real socket, with empty screens under the names that they look for.
class ServerEvents : public Support::GameTest {
protected:
    void SetUp() override {
        // The address must be set before the connection is made, as the port is whichever one the
        // listener got.
        Config::PLX_HOST = Support::LoopbackServer::HOST;
        Config::GAME_PORT = listener.port();
        start();
        for (const char* name : {"LoggedLobbyScene", "WaitingOpenScene", "QuorbelScene"})
            stage().addScene<VarloBehaviour>(name, "GameScreen");
        open("LoggedLobbyScene");
        model.selfPlayerInfo = {.id = 12, .nickname = "abc"};
        ASSERT_TRUE(model.createConnection()->Connect());
        // The connection is complete before it is accepted, because the listening socket queues
        // it. That lets both ends run on one thread here.
        server.emplace(listener.accept(), Support::FramePeer::Pings::Answered);
    }

    // Returns once the client has handled it: frames are handled in order, and the log after it leaves a mark.
    void receive(const std::string& name, const std::string& message = "{}") {
        // The mark of an earlier call is wiped first, or the wait below would end before the new
        // event was handled.
        model.roomLog = "";
        server->send(R"({"name":")" + name + R"(","message":)" + message + "}");
        server->send(R"({"name":"room_log","message":{"log":"mark"}})");
        // A lost connection ends the wait too, for an event that makes the client hang up is
        // followed by no mark.
        ASSERT_TRUE(waitForNetwork([this] { return model.roomLog.get() == "mark" || !model.connection.get(); }));
        // Frames let the work run that a handler leaves for a later frame, such as opening a
        // scene.
        frame();
        frame();
    }

    // Gives an empty text when the count-down is hidden, whatever its node still holds.
    std::string countDown() {
        const Ui::Node text = find("ModalMessage/Text");
        return text.isShown() ? text.text() : "";
    }

    Support::LoopbackServer listener;
    std::optional<Support::FramePeer> server;
    ModelLocator& model = ModelLocator::getInstance();
};

TEST_F(ServerEvents, LogsInAndAgainAfterALoss) {
    EXPECT_THAT(server->nextFrame(), StartsWith(R"({"name":"new player","message":{"nickname":"abc","id":12,)"));
    // Taking the state also empties it, so the "logged" at the end must come from the second
    // login.
    EXPECT_EQ(LobbyMailbox::pendingState.take(), "logged");

    open("QuorbelScene");
    // A connection lost in mid-game leads back to the lobby. The client then connects anew by
    // itself within about two seconds, and logs in with a different first frame.
    server->close();
    ASSERT_TRUE(waitForNetwork([this] { return scene().name() == "LoggedLobbyScene"; }));
    wait(2.1);
    server.emplace(listener.accept(), Support::FramePeer::Pings::Answered);
    ASSERT_TRUE(waitForNetwork([this] { return model.connection.get()->isConnected(); }));
    EXPECT_THAT(server->nextFrame(), StartsWith(R"({"name":"reconnect player")"));
    EXPECT_EQ(LobbyMailbox::pendingState.take(), "logged");
}

TEST_F(ServerEvents, AnOrdinaryGameOpensAtOnce) {
    // Left over from a tournament; an ordinary game must reset it to 0.
    model.tournamentMaxLifeMins = 30;
    advertising.bannerShown = true;
    receive("game starting", R"({"roomID":5,"gameType":"DeepBoard"})");
    EXPECT_EQ(scene().name(), "QuorbelScene");
    EXPECT_EQ(Scenes::getParam("roomID"), "5");
    EXPECT_EQ(model.gameType.get(), "DeepBoard");
    EXPECT_EQ(model.tournamentMaxLifeMins, 0);
    EXPECT_FALSE(advertising.bannerShown);
}

// The text reads 15 after 5.1 s and 10 after 10.1 s, and the board opens 20 s after the message.
// The screen changes in between, so the count-down cannot belong to a screen.
TEST_F(ServerEvents, ATournamentCountDownSurvivesAChangeOfScreen) {
    receive("game starting", R"({"roomID":8,"isTournament":true,"tourStartsIn":10,"timeout":5000})");
    wait(5.1);
    EXPECT_THAT(countDown(), HasSubstr(" 15 "));
    open("WaitingOpenScene");
    wait(5);
    EXPECT_THAT(countDown(), HasSubstr(" 10 "));
    wait(10.1);
    EXPECT_EQ(scene().name(), "QuorbelScene");
    EXPECT_EQ(Scenes::getParam("roomID"), "8");
}

TEST_F(ServerEvents, AGameOnScreenGetsTheDelayAndLoggingOutEndsTheCountDown) {
    open("QuorbelScene");
    receive("game starting", R"({"roomID":8,"isTournament":true,"tourStartsIn":10,"timeout":5000})");
    // The message is the same as in the test before, but a game on screen is not disturbed at
    // first: nothing shows at 9 s, and at 10.2 s the text appears with the same 10 seconds left.
    wait(9);
    EXPECT_EQ(countDown(), "");
    wait(1.2);
    EXPECT_THAT(countDown(), HasSubstr(" 10 "));
    model.logout();
    // This is longer than the 10 seconds left. A count-down that outlived the logout would have
    // opened the table and set its room.
    wait(12);
    EXPECT_EQ(countDown(), "");
    EXPECT_EQ(Scenes::getParam("roomID"), "");
}

// The count-down runs under the question, and its end leaves the question open until the table's board takes over.
TEST_F(ServerEvents, AQuestionOfThePlayersOutlastsTheTournamentCountDown) {
    // The owner marks the question as the player's own, which keeps it open beside the count-down.
    PopupManager::instance().ask(
        "Leave?", [](int) {}, PopupManager::Owner::Player);
    receive("game starting", R"({"roomID":8,"isTournament":true,"tourStartsIn":3})");
    wait(1.1);
    EXPECT_THAT(countDown(), HasSubstr(" 2 "));
    EXPECT_EQ(dialogText(), "Leave?");
    // Stops at the first frame without the text. The board opens one frame later, so the lobby is
    // still there for the checks in between.
    ASSERT_TRUE(waitUntil([&] { return countDown().empty(); }));
    EXPECT_EQ(dialogText(), "Leave?");
    EXPECT_EQ(scene().name(), "LoggedLobbyScene");
    frame();
    EXPECT_EQ(scene().name(), "QuorbelScene");
}

TEST_F(ServerEvents, AnotherLoginDropsTheConnectionAndDoesNotHauntTheNext) {
    open("WaitingOpenScene");
    receive("overriden");
    // The closing crosses a real socket, so it is polled for. The news goes to the board's mailbox
    // and not to the lobby's, as the lobby is not on screen.
    EXPECT_TRUE(Support::eventually([this] { return BoardMailbox::pendingOverride && server->isClosed(); }));
    EXPECT_FALSE(LobbyMailbox::pendingOverride);
    // Long enough for the reconnection that follows an ordinary loss; here the client must stay
    // where it is.
    wait(5);
    EXPECT_EQ(scene().name(), "WaitingOpenScene");

    // A new connection clears the note, or the next game would take the old login for its own.
    model.createConnection();
    EXPECT_FALSE(BoardMailbox::pendingOverride);
}

TEST_F(ServerEvents, AnInvitationIsAskedAndAnswered) {
    // Takes the login frame off the socket, so that the next frame read is the answer to the
    // invitation.
    server->nextFrame();
    receive("accept_new_fr_game", R"({"creatorID":3,"creatorNickname":"<b>Bo"})");
    // The nickname is shown letter by letter, its tag included, and is not taken as markup.
    EXPECT_EQ(dialogText(), "Do you accept a new game from <b>Bo ?");
    // Button 0 accepts; the client then counts as waiting for the friend until the game starts or
    // is aborted.
    answer(0);
    EXPECT_EQ(server->nextFrame(),
              R"({"name":"fr game response","message":{"accept":true,"creatorID":3},"to_room_id":0})");
    EXPECT_TRUE(model.friendWaiting);

    // An abandoner of "0" stands for no player: the text speaks of a time-out and leaves the
    // nickname out.
    receive("fr_game_aborted", R"({"abandonerID":"0","abandonerNickname":"x"})");
    EXPECT_EQ(dialogText(), "The game is aborted by timeout");
    EXPECT_FALSE(model.friendWaiting);
}

TEST_F(ServerEvents, NoticesShowAfterTheirDelay) {
    const std::tuple<const char*, const char*, double, const char*> cases[]{
        {"tournament_starting", R"({"startsSecs":9})", 0, "starts in 9 seconds"},
        {"tournament_not_starting", "{}", 0, "not starting"},
        {"tournament_hanging", "{}", 4, "could not place you"},
        {"tournament_waiting", "{}", 4, "could not place you"},
        {"tournament_lost", "{}", 3, "You lost"},
        {"message", R"({"message":"Back soon"})", 0, "Back soon"},
    };
    for (const auto& [name, message, delay, text] : cases) {
        receive(name, message);
        // The delay counts from here. The frames run by receive have passed already, which the
        // tolerance of 0.1 s allows for.
        const double received = Ui::frameTime();
        ASSERT_TRUE(waitUntil([this] { return !dialogText().empty(); }, 5)) << name;
        EXPECT_NEAR(Ui::frameTime() - received, delay, 0.1) << name;
        EXPECT_THAT(dialogText(), HasSubstr(text));
        // Closes the dialog, since the next case waits for a text and would otherwise find this
        // one.
        answer(0);
    }
    // The same notice raises no dialog on this screen.
    open("WaitingOpenScene");
    receive("message", R"({"message":"Back soon"})");
    EXPECT_EQ(dialogText(), "");
}

// A dialog lays out all of its text at once: one of megabytes would hold up every frame.
TEST_F(ServerEvents, AnOverlongNoticeIsShownCutShort) {
    receive("message", R"({"message":")" + std::string(1'000'000, 'a') + R"("})");
    ASSERT_TRUE(waitUntil([this] { return !dialogText().empty(); }, 5));
    const std::string shown = dialogText();
    EXPECT_LT(shown.size(), 2000u);
    EXPECT_TRUE(shown.starts_with("aaa") && shown.ends_with("..."));
}

TEST_F(ServerEvents, TournamentListsAreSortedAndRanked) {
    using namespace FireSocket::Packets;
    // Table 2 is left out as no tournament, and the rest come newest first: 9 before 5, so table 3
    // before table 1. The server time is above the range of 32 bits and must be kept whole.
    receive("tables", R"({"tables":[{"id":1,"isTournament":true,"dateCreated":5},{"id":2,"dateCreated":7},
                                    {"id":3,"isTournament":true,"dateCreated":9}],"nowTime":5000000000,
                                    "hangingPlayers":["Ana"],"tourLimitMins":25})");
    EXPECT_THAT(model.tournamentTables, ElementsAre(Field(&Table::id, 3), Field(&Table::id, 1)));
    EXPECT_EQ(std::tuple(model.tournamentServerTime, model.tournamentHangers, model.tournamentMaxLifeMins.load()),
              std::tuple(5000000000, std::vector<std::string>{"Ana"}, 25));
    EXPECT_TRUE(LobbyMailbox::UPDATE_TOUR_TABLES);

    std::vector<int> places;
    TournamentsMailbox::showRanking = [&](const std::vector<TourPlayerCmd>& ranking) {
        std::ranges::transform(ranking, std::back_inserter(places), &TourPlayerCmd::place);
    };
    // Two winners share the first place, and the three players after them are numbered on from 2.
    receive("tournament_finished", R"({"allPlayers":[{},{},{},{},{}],"winners":[4,6]})");
    EXPECT_THAT(places, ElementsAre(1, 1, 2, 3, 4));
}

} // namespace
