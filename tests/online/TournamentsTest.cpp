/*
 * Drives the tournaments panel against a web server that the test controls, from the list through
 * registration and a whole game to the final ranking. The state behind the replies is kept in
 * social, so a test changes it before opening the panel and afterwards reads both the rows and
 * social to see that they agree. Failures come from meetReply, which gives one path a chosen reply
 * and then restores the usual routes.
 */
#include "SocialTest.h"
#include "foundation/core/Utils.h"
#include "support/online/SocialServer.h"
#include "support/player/ScriptedPlayer.h"

using namespace testing;

namespace {

constexpr const char* ROWS = "TournamentsCanvas";
constexpr const char* LIST = "/Tournaments/index/";
constexpr const char* REGISTER = "/Tournaments/registermobile/";
constexpr const char* SET_EMAIL = "/Auth/setemail/";

class Tournaments : public SocialTest {
protected:
    Tournaments() {
        // In POSIX notation the sign counts westwards, so XXX-1 is one hour ahead of UTC. Pinning
        // the zone keeps expected row times such as 19:00 independent of the machine.
        setenv("TZ", "XXX-1", 1);
        social.put({.id = 1, .name = "Cup", .rules = R"({"startMoney":1000,"rentalWin":100})", .credits = 60});
    }

    void openPanel() { clickAndLoad(find("TournamentsImage")); }
    // Looks the row up anew on each call, so it follows a reloaded list; an index without a row
    // throws.
    Ui::Node row(std::size_t index) { return find(ROWS).children().at(index); }
    // An empty result means that the row offers neither joining nor leaving.
    Texts buttons(std::size_t index) { return shownOf(row(index), {"JoinButton", "UnjoinButton"}); }

    // Needs the email dialog to be open already; button 0 submits the address, while the tests use
    // button 1 to close the dialog without sending.
    void sendEmail(const std::string& address) {
        type(find("PopupPanel/InputField"), address);
        answer(0);
    }
};

TEST_F(Tournaments, RunFromJoiningToTheFinalRanking) {
    frameLength = std::chrono::milliseconds(100);
    auto cup = social.tournament(1);
    // With Ayo registered beforehand, joining makes two players, which is why the row is awaited
    // to show 2/2. The change is made to a copy, so it counts only once it is put back.
    cup.players = {meet("Ayo").id};
    social.put(cup);
    logIn();
    openPanel();
    clickAndLoad(row(0).find("JoinButton"));
    EXPECT_THAT(takeDialog(), StartsWith("You have been registered"));
    EXPECT_EQ(web.server.requests(REGISTER).at(0).path,
              std::string(REGISTER) + "tourid/1/playerid/100/platform/android/join/yes");
    await([&] { return row(0).find("OnlineText").text() == "2/2"; });

    holdTournament(server, social, 1);
    await([&] { return find("ModalMessage").isShown(); });
    wait(6);
    awaitGame();
    // Play goes on until social records the tournament as finished, not until something appears on
    // the screen.
    Support::ScriptedPlayer(*this, 1).play([&] { return social.tournament(1).finished; });
    // The node may not exist yet while this polls, hence tryFind.
    await([&] { return static_cast<bool>(scene().tryFind("TournamentOver")); });
    ASSERT_TRUE(waitUntil([&] { return find("GameOverPanel").isShown(); }));
    // Closes a dialog if one is open; having none is just as acceptable here.
    takeDialog();
    // Who wins is not fixed beforehand, so the expected ranking is taken from the order of players
    // in social, with the winner first.
    Texts names;
    for (const int id : social.tournament(1).players)
        names.push_back(social.player(id).nickname);
    EXPECT_EQ(find("GameOverPanel/Rows").children().at(0).get("username").toString(), names.at(0));
    EXPECT_EQ(column("TournamentOver/HolderImage", "Nickname"), names);
    // The first prize is the 60 credits given to the cup in the constructor, and the second is
    // half of that.
    EXPECT_THAT(column("TournamentOver/HolderImage", "CoinsCreditsVal"), ElementsAre("60", "30"));
    EXPECT_THAT(audio.played, Contains("Sounds/tournament_over"));
    click("TournamentOver/CloseImage");
    EXPECT_FALSE(find("TournamentOver").isShown());

    open("LoggedLobbyScene");
    openPanel();
    // The finished cup has left the upcoming list, which is now empty, and must turn up behind
    // ShowFinishedBtn instead.
    EXPECT_TRUE(find("NoTournaments").isShown());
    clickAndLoad(find("ShowFinishedBtn"));
    EXPECT_EQ(column("TournamentsCanvas/Players/HolderImage", "Player"), names);
}

TEST_F(Tournaments, RowsShowWhatTheServersSay) {
    // 89999 seconds are 24:59:59, just under 25 hours, and the countdown is expected to read
    // 24:59:58 when it is checked. The next tournament starts in exactly 25 hours and shows no
    // countdown.
    social.put({.id = 2, .name = "Full", .startsIn = 89999, .maxPlayers = 2, .players = {11, 12}});
    // Board, rules and date are all unusable, yet the row must still appear with its name and
    // player count, leaving the board and date texts empty.
    social.put({.id = 3,
                .name = "Mine",
                .board = "../odd",
                .rules = "{broken",
                .date = "soon",
                .startsIn = 90000,
                .maxPlayers = 2,
                .players = {OWN_ID, 12}});
    // The rules give three spellings of yes: true and "true" switch their images on, while the
    // number 1 does not. Being finished, this tournament is absent from the first list, so only
    // three names are expected there.
    social.put({.id = 4,
                .rules = R"({"speedDice":true,"auctionMode":"true","isFastGame":1})",
                .players = {11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22},
                .finished = true});
    logIn();
    openPanel();
    EXPECT_THAT(column(ROWS, "GameNameText"), ElementsAre("Cup", "Full", "Mine"));
    EXPECT_THAT(column(ROWS, "StartDate"), ElementsAre("01 May 19:00", "01 May 19:00", ""));
    EXPECT_THAT(column(ROWS, "BoardNum"), ElementsAre("B1", "B1", ""));
    EXPECT_THAT(column(ROWS, "PlayersText"), ElementsAre("0/8", "2/2", "2/2"));
    EXPECT_THAT(row(1).find("TourStartsText").text(), EndsWith("24:59:58"));
    EXPECT_FALSE(row(2).find("TourStartsText").isShown());
    // Of these parts only rentalWin is among the cup's rules and only the credits have a value, so
    // the others stay hidden.
    EXPECT_THAT(shownOf(row(0), {"capitalWin", "rentalWin", "Vip-val", "CoinsCreditsVal", "ELOVal"}),
                ElementsAre("rentalWin", "CoinsCreditsVal"));
    // The second is full without the player, so it offers nothing; the third is just as full, but
    // its member may still leave.
    EXPECT_THAT((std::vector{buttons(0), buttons(1), buttons(2)}),
                ElementsAre(Texts{"JoinButton"}, Texts{}, Texts{"UnjoinButton"}));
    // Counts those online among those registered: nobody has joined the cup, 11 and 12 are
    // offline, and in the third only the player is online. The texts are awaited because they may
    // arrive after the list.
    await([&] { return column(ROWS, "OnlineText") == Texts{"0/0", "0/2", "1/2"}; });

    clickAndLoad(row(2).find("UnjoinButton"));
    // Leaving succeeds without a dialog, unlike joining.
    EXPECT_EQ(dialogText(), "");
    EXPECT_THAT(social.tournament(3).players, ElementsAre(12));
    EXPECT_THAT(buttons(2), ElementsAre("JoinButton"));

    clickAndLoad(find("ShowFinishedBtn"));
    // Twelve players are registered, but the holder has ten entries.
    EXPECT_THAT(row(0).find("Players/HolderImage").children(), SizeIs(10));
    EXPECT_THAT(shownOf(row(0), {"SpeedDiceImage", "AuctionModeImage", "FastGameImage", "JailRentImage"}),
                ElementsAre("SpeedDiceImage", "AuctionModeImage"));
}

TEST_F(Tournaments, AFailedListLeavesTheRowsAndTheirTab) {
    logIn();
    openPanel();
    const std::tuple<Response, const char*, const char*> cases[]{
        {GARBLED, SENDING_FAILED, "Tournament list unreadable: "},
        {SILENCE, SENDING_FAILED, "[ERROR] onTournamentsTimeout"},
        {BROKEN, "Error: ", "[ERROR] onTournamentsFail: "}};
    for (const auto& [reply, message, traced] : cases) {
        // The upcoming tab stays current after each failure, so the same button can ask for the
        // finished list again in the next case.
        meetReply(LIST, reply, [&] { click("ShowFinishedBtn"); });
        EXPECT_THAT(takeDialog(), StartsWith(message));
        EXPECT_THAT(column(ROWS, "GameNameText"), ElementsAre("Cup"));
        EXPECT_THAT(Utils::traceTexts(2000), HasSubstr(traced));
    }
}

TEST_F(Tournaments, AListAskedForWhileAnotherIsOnItsWayIsNotAskedFor) {
    logIn();
    web.server.route(LIST, SILENCE);
    click("TournamentsImage");
    await([&] { return web.server.requests(LIST).size() == 1; });
    // While the first request is unanswered, switching tabs, closing the panel and opening it
    // again must not send another.
    click("ShowFinishedBtn");
    click("TournamentsPanel/CloseImage");
    click("TournamentsImage");
    // Long enough for the silent request to time out, which ends the wait and lets the next click
    // ask again.
    wait(8.5);
    finishWebRequests();
    EXPECT_EQ(takeDialog(), SENDING_FAILED);
    social.restoreRoutes();
    clickAndLoad(find("ShowFinishedBtn"));
    Texts asked;
    for (const Support::WebServer::Request& request : web.server.requests(LIST))
        asked.push_back(request.path);
    // Only the very first request and the one after the timeout reached the server.
    EXPECT_THAT(asked, ElementsAre(EndsWith("upcoming"), EndsWith("finished")));
}

TEST_F(Tournaments, AFailedRegistrationRestoresTheRowThatAsked) {
    social.put({.id = 2, .players = {OWN_ID}});
    logIn();
    openPanel();
    const char* tryAgain = "Error submitting request. Please try again";
    for (const auto& [reply, message] : {std::pair{GARBLED, ""}, {BROKEN, tryAgain}, {SILENCE, tryAgain}}) {
        meetReply(REGISTER, reply, [&] {
            click(row(0).find("JoinButton"));
            // Moves the focus to another row before the reply comes, so that restoring whichever
            // button has the focus, rather than the row that asked, would be noticed.
            row(1).find("UnjoinButton").focus();
        });
        EXPECT_EQ(takeDialog(), message);
        EXPECT_THAT(buttons(0), ElementsAre("JoinButton"));
        EXPECT_THAT(buttons(1), ElementsAre("UnjoinButton"));
    }

    web.server.route(REGISTER, SILENCE);
    click(row(0).find("JoinButton"));
    // Both buttons are hidden while the request is pending, so it cannot be sent twice.
    EXPECT_THAT(buttons(0), IsEmpty());
    // Switching tabs takes away the row that asked; the timeout must still report the failure
    // without it.
    click("ShowFinishedBtn");
    await([&] { return find("NoTournaments").isShown(); });
    wait(9);
    EXPECT_EQ(dialogText(), tryAgain);
}

TEST_F(Tournaments, GuestsCannotRegister) {
    logIn("Guest42");
    openPanel();
    clickAndLoad(row(0).find("JoinButton"));
    EXPECT_THAT(dialogText(), StartsWith("Guests cannot use this feature"));
    EXPECT_THAT(web.server.requests(REGISTER), IsEmpty());
}

TEST_F(Tournaments, APlayerWithoutAnEmailIsAskedForOne) {
    // Uses the id that the SocialTest constructor has already added, this time with an empty
    // email.
    social.addPlayer({.id = OWN_ID, .nickname = "Mara", .email = ""});
    logIn();
    openPanel();
    clickAndLoad(row(0).find("JoinButton"));
    EXPECT_EQ(takeDialog(1), "Enter a valid email to register for this tournament");
    meetReply(REGISTER, {"email_not_validated"}, [&] { click(row(0).find("JoinButton")); });
    EXPECT_THAT(dialogText(), HasSubstr("Your email is not validated"));
    // Text that is no address is refused before any request goes out, and the dialog reopens with
    // the reason below its question.
    sendEmail("nonsense");
    EXPECT_THAT(takeDialog(1), EndsWith("\n\nInvalid email"));
    EXPECT_THAT(web.server.requests(SET_EMAIL), IsEmpty());

    // A garbled reply brings no message. Known refusals are found inside a longer text, as "an
    // invalid_request!" shows, and the message then carries just the known word.
    const std::pair<Response, std::string> cases[]{
        {GARBLED, ""},
        {BROKEN, std::string(WRITE_TO_SUPPORT) + " : oops"},
        {SILENCE, SENDING_FAILED},
        {{"no_player"}, "Error :: no_player"},
        {{"an invalid_request!"}, "Invalid email :: invalid_request"},
    };
    for (const auto& [reply, message] : cases) {
        clickAndLoad(row(0).find("JoinButton"));
        meetReply(SET_EMAIL, reply, [&] { sendEmail("mara@example.org"); });
        EXPECT_EQ(takeDialog(), message);
    }

    clickAndLoad(row(0).find("JoinButton"));
    meetReply(SET_EMAIL, {"invalid_email_pid"}, [&] { sendEmail("mara@example.org"); });
    // After this refusal the dialog asks again, so a second address can be sent without another
    // click on JoinButton. Its plus sign must be escaped on the way, as a form reads a bare one as
    // a space.
    sendEmail("mara+cup@example.org");
    finishWebRequests();
    EXPECT_THAT(takeDialog(), StartsWith("Email was set"));
    EXPECT_EQ(social.player(OWN_ID).email, "mara+cup@example.org");
    // Setting the email does not register the player; joining has to be asked for again.
    clickAndLoad(row(0).find("JoinButton"));
    EXPECT_THAT(social.tournament(1).players, ElementsAre(OWN_ID));
}

} // namespace
