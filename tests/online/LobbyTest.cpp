/*
 * Exercises the lobby after login: searching for an opponent, keeping and mending the game
 * connection, listing and watching tournament tables, and showing why a join was refused. The
 * tests push commands from a test game server or replace web replies, then look at the screen and
 * at the requests the server has received. Two clocks are involved: wait() moves game time for
 * timers and progress, while await() is used for what depends on the network. A check on exact
 * timing therefore separates the two.
 */
#include "foundation/Mailboxes.h"
#include "foundation/core/Utils.h"
#include "platform/ui/Picture.h"
#include "protocol/BaseErrorCodes.h"
#include "protocol/Commands.h"
#include "support/online/OnlineTest.h"

using namespace testing;
using namespace FireSocket::Packets;

namespace {

class Lobby : public Support::OnlineTest {
protected:
    // The start button becomes usable once the lobby is connected, so the tests begin with a
    // working connection.
    void SetUp() override {
        logIn();
        await([&] { return canUse(find("StartButton")); });
    }
};

TEST_F(Lobby, ASearchEndsByCancelByTimeOutOrWithAnOpponent) {
    click("StartButton");
    click("StartGameCanvas/CancelButton");
    await([&] { return server.requests("dont find room").size() == 1; });

    click("StartButton");
    // The server pairs the searches in the order they reach it, which Ada's connection does not promise.
    await([&] { return server.requests("find room").size() == 2; });
    wait(15.5);
    EXPECT_DOUBLE_EQ(find("ProgressSlider").get("fillAmount").toDouble(), 0.5);
    // Together with the 15.5 seconds before, this passes the half minute that a search lasts.
    wait(16);
    EXPECT_TRUE(canUse(find("StartButton")));
    EXPECT_THAT(server.requests("dont find room"), SizeIs(1));

    // The search that timed out sent no "dont find room", as the count above shows, so it still
    // stands at the server. That is why Ada's search finds an opponent and takes both into the
    // game.
    addPlayer("Ada").connection.Send("find room");
    awaitScene("QuorbelScene");
    EXPECT_FALSE(advertising.bannerShown);
}

TEST_F(Lobby, KeepsOneConnectionMendsItAndGivesWayToAnotherLogin) {
    open("ProfileScene");
    click("BackButton");
    await([&] { return canUse(find("StartButton")); });
    // Leaving for the profile and coming back must not log in again: the one "new player" is from
    // the first visit. A dropped connection, by contrast, is mended with "reconnect player".
    EXPECT_THAT(server.requests("new player"), SizeIs(1));

    server.drop(OWN_ID);
    await([&] { return find("ReconnectCanvas").isShown(); });
    // Only the pause before the reconnect is game time; the connect is the network's.
    ASSERT_TRUE(waitUntil([&] { return model.connection.get()->isConnecting(); }));
    await([&] { return canUse(find("StartButton")); });
    await([&] { return server.requests("reconnect player").size() == 1; });

    server.send(OWN_ID, Commands::CONNECTION_OVERRIDEN, OverridenCmd());
    await([&] { return dialogText().starts_with("You were logged in from another computer"); });
    wait(4);
    EXPECT_EQ(scene().name(), "OnlineScene");
    EXPECT_EQ(model.connection.get(), nullptr);
}

TEST_F(Lobby, ReconnectsWithItsAccountAfterBeingThrownOutOnAnotherScreen) {
    open("ProfileScene");
    server.send(OWN_ID, Commands::CONNECTION_OVERRIDEN, OverridenCmd());
    await([&] { return !model.connection.get(); });
    click("BackButton");
    // The thrown-out connection cannot be resumed, so the lobby logs in anew with a second "new
    // player", using the account the model still holds.
    await([&] { return server.requests("new player").size() == 2; });
    EXPECT_EQ(model.accountID, OWN_ID);
}

TEST_F(Lobby, ATournamentCountOrAnAvatarThatDoesNotArriveLeavesTheLobbyAsItWas) {
    using Response = Support::WebServer::Response;
    const std::string avatarShown = find("ProfileButton/AvatarImage").get("picture").toString();
    model.selfPlayerInfo.avatar = "/avatars/mara.png";
    for (const Response& reply : {Response{"", 500}, Response::silence(), Response{"<html>Down for repairs</html>"}}) {
        SCOPED_TRACE(reply.status);
        for (const char* path : {"/Tournaments/getnumtours", "/avatars/"})
            web.server.route(path, reply);
        open("LoggedLobbyScene");
        // Silence has status 0 and needs game time to run out; the error and the unreadable page
        // arrive by themselves.
        if (reply.status == 0)
            wait(8.5);
        finishWebRequests();
        EXPECT_FALSE(find("TournamentsImage/New").isShown());
        EXPECT_EQ(find("ProfileButton/AvatarImage").get("picture").toString(), avatarShown);
        EXPECT_EQ(dialogText(), "");
        await([&] { return canUse(find("StartButton")); });
    }
    // The same two routes now give good replies. This shows that the count and the picture do
    // change when they can, so the checks in the loop are not passing for want of a working route.
    web.server.route("/Tournaments/getnumtours", Response{"3"});
    web.server.route("/avatars/", Response{Ui::Picture::filled(8, 8, {9, 9, 9}).encodePNG()});
    open("LoggedLobbyScene");
    finishWebRequests();
    EXPECT_EQ(find("TournamentsImage/New").text(), "3");
    EXPECT_TRUE(find("TournamentsImage/New").isShown());
    EXPECT_NE(find("ProfileButton/AvatarImage").get("picture").toString(), avatarShown);
}

TEST_F(Lobby, LoggingOutEndsTheWatchConnectionAndSaysSo) {
    ASSERT_TRUE(model.watchConnection);
    click("BackButton");
    EXPECT_EQ(model.watchConnection, nullptr);
    EXPECT_THAT(Utils::traceTexts(3000), HasSubstr("[INFO] Watch onDisconnected"));
}

TEST_F(Lobby, SaysWhyAnInvitationWasRefused) {
    // Filling the mailbox is all it takes: the lobby picks up the room number by itself and asks
    // to join, with no click involved.
    MenuMailbox::loginToRoomID = 999;
    await([&] { return !dialogText().empty(); });
    EXPECT_THAT(dialogText(), StartsWith("Room does not exist"));
}

TEST_F(Lobby, LeavesARefusalOfAJoinThatItDidNotAskForToTheScreenThatAsked) {
    JoinTableResponseCmd refusal;
    refusal.errorCode = BaseErrorCodes::ERRCODE_ROOM_FULL;
    server.send(OWN_ID, Commands::JOIN_TABLE_RESPONSE, refusal);
    // Tables sent after it on the connection are shown no sooner than it has been handled.
    TablesCmd tables;
    tables.tables = {{.dateCreated = 59'999, .id = 7, .isTournament = true, .roomGameTypeID = "regular"}};
    server.send(OWN_ID, Commands::TABLES_RESPONSE, tables);
    await([&] { return find("TournamentTables").isShown(); });
    wait(1);
    EXPECT_EQ(dialogText(), "");
    EXPECT_EQ(scene().name(), "LoggedLobbyScene");
}

TEST_F(Lobby, ShowsTheSearchInWholePercentsUnderItsCapitalisedTitle) {
    click("StartButton");
    EXPECT_EQ(find("StartGameCanvas").get("text").toString(), "SEEKING OPPONENT..");
    // The fill is the whole seconds passed out of 30, cut down to whole percents: 19 seconds give
    // 0.633 and show as 0.63, 29 give 0.966 and show as 0.96.
    const std::pair<double, double> steps[]{{1.1, 0.03}, {9, 0.3}, {19, 0.63}, {29, 0.96}};
    // The times count from the start of the search, so a round waits only for the difference: 1.1,
    // then 7.9, then 10 and 10. The exchange stores the new time and returns the old one.
    for (double waited = 0; const auto& [at, fill] : steps) {
        wait(at - std::exchange(waited, at));
        EXPECT_DOUBLE_EQ(find("ProgressSlider").get("fillAmount").toDouble(), fill) << at;
    }
}

TEST_F(Lobby, AsksForTournamentTablesTwoSecondsInAndThenEveryHalfMinute) {
    open("LoggedLobbyScene");
    // Opening the lobby in SetUp may already have asked for tables, so the counts are taken
    // relative to this number.
    const std::size_t before = server.requests("get tables").size();
    // Pairs of times just before and just after a request is due. The half minutes run from the
    // opening of the lobby, not from the first request: the second comes at 30 seconds, not at 32.
    const std::pair<double, std::size_t> counts[]{{1.9, 0}, {2.1, 1}, {29.9, 1}, {30.1, 2}, {59.9, 2}, {60.1, 3}};
    for (double waited = 0; const auto& [at, count] : counts) {
        wait(at - std::exchange(waited, at));
        (void)waitForNetwork([&] { return server.requests("get tables").size() >= before + count; });
        EXPECT_EQ(server.requests("get tables").size(), before + count) << at;
    }
}

TEST_F(Lobby, TurnsToTheLoginWithinASecondOfBeingLoggedInElsewhere) {
    server.send(OWN_ID, Commands::CONNECTION_OVERRIDEN, OverridenCmd());
    await([&] { return dialogText().starts_with("You were logged in from another computer"); });
    wait(1.05);
    EXPECT_EQ(scene().name(), "OnlineScene");
}

TEST_F(Lobby, ListsTournamentTablesAndWatchesOneOnItsOwnBoard) {
    TablesCmd reply;
    // An age of 59'999 milliseconds must show as 59 seconds and 0 minutes: both are cut down, not
    // rounded up.
    reply.tables = {{.dateCreated = 59'999, .id = 7, .isTournament = true, .roomGameTypeID = "DeepBoard"}};
    reply.hangingPlayers = {"Mara"};
    server.send(OWN_ID, Commands::TABLES_RESPONSE, reply);
    await([&] { return find("TournamentTables").isShown(); });
    EXPECT_EQ(find("TourTable/StartedText").text(), "59 secs / 0 min");
    EXPECT_EQ(find("TourTable").get("progress").toDouble(), 0);
    EXPECT_THAT(find("PersonalMessage").text(), HasSubstr("FIRST TABLE"));
    bool loadingShown = false;
    // The loading image is gone again once the scene changes, so it is looked for before each
    // frame and remembered. The hook has to be set before the click, or the first frames would be
    // missed.
    beforeFrame = [&] { loadingShown |= scene().name() == "LoggedLobbyScene" && find("LoadingImage").isShown(); };
    click("TourTable/WatchButton");
    await([&] { return !server.requests("add_watcher").empty(); });
    EXPECT_TRUE(loadingShown);
    EXPECT_THAT(Utils::traceTexts(3000), HasSubstr("[LOGGLOBBY]onWatchClick"));
    // Room and board both come from the table that was clicked, so the game opens on that table's
    // board and not on the one played last.
    EXPECT_EQ(model.roomID, 7);
    EXPECT_EQ(model.gameType.get(), "DeepBoard");
}

} // namespace
