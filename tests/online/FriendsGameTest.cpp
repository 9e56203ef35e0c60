/*
 * Plays the screen on which friends are invited to a game, watched and managed, against a test web
 * service that keeps the friendships and a test game server that reports who is online. Rows come
 * from the web list, while their presence arrives later over the game connection, so tests first
 * finish the web requests and then await a state. Friendships are set up before the screen opens
 * or is refreshed, since that is when the list is fetched. Further cases feed faulty replies to
 * the list and to the row actions.
 */
#include "SocialTest.h"
#include "board/QuorbelScene.h"

using namespace testing;
using namespace FireSocket::Packets;

namespace {

// The two lists hold rows of the same make: the first has the friends to play with, the second,
// behind the other tab, also has requests and blocked players.
constexpr const char* PLAYERS = "ScrollHolderImagePlayers";
constexpr const char* EVERYBODY = "ScrollHolderImageInvite";
constexpr const char* LIST = "/Friends/friendsongame/getall/1/id/100";
constexpr const char* ACTIONS = "/Friends/managefriends/";

class FriendsGame : public SocialTest {
protected:
    // Gives a friend who is connected to the game server. A friend made with social.befriend()
    // alone has no connection and stays offline.
    Support::RemotePlayer& meetFriend(const std::string& nickname) {
        Support::RemotePlayer& player = meet(nickname);
        social.befriend(OWN_ID, player.id);
        return player;
    }

    // On return the rows are loaded, but their presence may still be on its way; use awaitState()
    // before relying on it.
    void openScreen() {
        logIn();
        click("FriendsGameButton");
        awaitScene("FriendsGameScene");
        finishWebRequests();
    }

    // Looks the row up afresh on each call, because a change of presence can reorder the list and
    // a row kept from before could then be the wrong one. The name must match exactly, and a name
    // without a row throws, which names the culprit in the test's output.
    Ui::Node rowOf(const char* holder, const std::string& name) {
        for (const Ui::Node& row : find(holder).children()) {
            if (row.find("NameText").text() == name)
                return row;
        }
        throw std::runtime_error("no row for " + name);
    }

    void awaitState(const std::string& name, const std::string& presence) {
        await([&] { return rowOf(PLAYERS, name).get("presence").toString() == presence; });
    }

    /// The screen, with the friend Ayo in a game of two on the board "FancyBoard". Gives that game's room.
    int openWithAyoPlaying() {
        auto& ayo = meetFriend("Ayo");
        const int roomID = server.openRoom({.maxPlayers = 2, .roomGameTypeID = "FancyBoard", .startMoney = 2000});
        server.seat(roomID, ayo.id);
        server.seat(roomID, meet("Bo").id);
        // The room takes two, so seating Bo starts the game. Waiting for Ayo's start message makes
        // sure that he is already playing when the screen first asks about him.
        EXPECT_TRUE(Support::eventually([&] { return !ayo.received("start").empty(); }));
        openScreen();
        awaitState("Ayo", "busy");
        return roomID;
    }

    // The count is the number of invitations the guest has received so far in the test, not since
    // the last answer: 1 for the first, 2 for the second. Without it a second answer could go out
    // before its invitation has come.
    void answerInvitation(Support::RemotePlayer& guest, std::size_t count, bool accept) {
        await([&] { return guest.received("accept_new_fr_game").size() == count; });
        guest.send(FRInviteGameResponse(accept, OWN_ID));
    }
};

TEST_F(FriendsGame, StartsWithTheChosenRulesOnceTheFriendAccepts) {
    auto& ayo = meetFriend("Ayo");
    openScreen();
    awaitState("Ayo", "online");
    click("StartButton");
    EXPECT_EQ(takeDialog(), "Select at least one online friend");

    click(rowOf(PLAYERS, "Ayo"));
    slide(find("MoneySlider/Slider"), 2300);
    click("AuctionModeToggle");
    click("RentImprovedToggle");
    choose(find("CapitalsComboBox"), 2);
    choose(find("WinRentalsComboBox"), 1);
    click("StartButton");
    // The button is locked while the invitation is open, so a second click cannot send another
    // one. The refusal frees it again, as the later click shows.
    EXPECT_FALSE(canUse(find("StartButton")));
    answerInvitation(ayo, 1, false);
    await([&] { return !dialogText().empty(); });
    EXPECT_THAT(takeDialog(), EndsWith(" Ayo"));
    // The text is compared as a whole, so the order of the keys counts too. The slider's 2300
    // appears as startMoney, and the choices 2 and 1 in the boxes appear as 3300 and 500.
    EXPECT_EQ(server.requests("new fr table").at(0).message["customData"].toJson(),
              R"({"startMoney":2300,"receiveRentInJail":true,"isFastGame":false,"preboughtLands":false,)"
              R"("getPaidOnParking":false,"profitFreeParking":false,"speedDice":false,"XboxLobbyID":null,)"
              R"("auctionMode":true,"strategyCards":false,"capitalWin":3300,"rentalWin":500})");

    // Nothing is chosen again here: the tick and the rules have to survive the refusal, and the
    // game then starts with the same 2300.
    click("StartButton");
    answerInvitation(ayo, 2, true);
    awaitGame();
    const TableState& table = controller<QuorbelScene>().parts().table;
    EXPECT_EQ(table.rules.startMoney, 2300);
    EXPECT_EQ(table.getPlayerByID(ayo.id)->username, "Ayo");
}

TEST_F(FriendsGame, InvitesTheFirstThreeTickedFriendsWhoAreStillFree) {
    social.addPlayer({11, "Asleep"});
    social.befriend(OWN_ID, 11);
    const Texts names{"Ayo", "Bo", "Cy", "Di", "Ed"};
    for (const std::string& name : names)
        meetFriend(name);
    openScreen();
    awaitState("Ed", "online");
    // The names are read once before the first click. Asleep is clicked like the rest but gets no
    // tick, being offline.
    for (const std::string& name : column(PLAYERS, "NameText"))
        click(rowOf(PLAYERS, name));

    // Bo is 202 and turns busy after he was ticked, which has to take his tick away and move him
    // below the free friends. The ID 999 belongs to nobody in the list and must be ignored.
    server.send(OWN_ID, "facebook_online_friends", FBOnlineFriendsCmd({{.id = 202, .online = 1}, {.id = 999}}));
    awaitState("Bo", "busy");
    EXPECT_THAT(column(PLAYERS, "NameText"), ElementsAre("Ayo", "Cy", "Di", "Ed", "Bo", "Asleep"));
    for (const std::string& name : column(PLAYERS, "NameText"))
        EXPECT_EQ(rowOf(PLAYERS, name).find("CheckmarkImage").isShown(), name != "Bo" && name != "Asleep") << name;
    click("StartButton");
    await([&] { return !server.requests("new fr table").empty(); });
    // Ayo, Cy, Di and Ed are still ticked, but an invitation takes three guests at most, so Ed,
    // the last in the list, is left out.
    EXPECT_EQ(server.requests("new fr table")[0].message["players"].toJson(), R"([{"id":201},{"id":203},{"id":204}])");

    server.drop(OWN_ID);
    awaitScene("LoggedLobbyScene");
    // Losing the connection while guests are being awaited must also end the waiting, or the flag
    // would outlive the screen.
    EXPECT_FALSE(model.friendWaiting);
}

TEST_F(FriendsGame, AFriendWhoIsPlayingCanBeWatched) {
    const int roomID = openWithAyoPlaying();
    EXPECT_FALSE(find("WatchButton").isShown());
    click(rowOf(PLAYERS, "Ayo"));
    // The button waits for the screen's own connection to the game server too.
    await([&] { return find("WatchButton").isShown(); });
    click("WatchButton");
    awaitGame();
    EXPECT_EQ(Scenes::getParam("roomID"), std::to_string(roomID));
    EXPECT_EQ(controller<QuorbelScene>().parts().table.boardID(), "FancyBoard");
    EXPECT_THAT(column("PlayersCanvas", "UsernameText"), UnorderedElementsAre("Ayo", "Bo"));
}

TEST_F(FriendsGame, AWatchChoiceNotYetUsedOutlastsARefreshAndTheNextVisit) {
    openWithAyoPlaying();
    click(rowOf(PLAYERS, "Ayo"));
    // Refreshing from the other tab brings the first tab back, and with it the friend chosen
    // there.
    click("PlayersTab2Text");
    clickAndLoad(find("RefreshButton"));
    EXPECT_EQ(scene().get("selectedTab").toInt(), 0);
    await([&] { return find("WatchButton").isShown(); });

    click("BackButton");
    awaitScene("LoggedLobbyScene");
    click("FriendsGameButton");
    awaitScene("FriendsGameScene");
    await([&] { return find("WatchButton").isShown(); });
    click("WatchButton");
    awaitGame();
    EXPECT_EQ(controller<QuorbelScene>().parts().table.boardID(), "FancyBoard");
}

TEST_F(FriendsGame, RequestsFriendsAndBlocksAreManagedFromTheirRows) {
    // The player with the empty name is befriended below like Friend, yet the list is expected to
    // show Friend alone: a friend without a name gets no row.
    for (const auto& [id, name] : {std::pair{11, "Asks"}, {12, "Begs"}, {13, "Blocked"}, {14, "Friend"}, {15, ""}})
        social.addPlayer({id, name});
    social.act(11, "add", OWN_ID);
    social.act(12, "add", OWN_ID);
    social.act(OWN_ID, "block", 13);
    social.befriend(OWN_ID, 14);
    social.befriend(OWN_ID, 15);
    openScreen();
    EXPECT_THAT(column(PLAYERS, "NameText"), ElementsAre("Friend"));
    EXPECT_TRUE(find("NewFriendsImage").isShown());
    click("PlayersTab2Text");
    const Texts controls{"Accept", "Reject", "UnblockPlayer", "TrashBtn"};
    EXPECT_THAT(shownOf(rowOf(EVERYBODY, "Asks"), controls), ElementsAre("Accept", "Reject"));
    EXPECT_THAT(shownOf(rowOf(EVERYBODY, "Blocked"), controls), ElementsAre("UnblockPlayer"));
    EXPECT_THAT(shownOf(rowOf(EVERYBODY, "Friend"), controls), ElementsAre("TrashBtn"));

    clickAndLoad(rowOf(EVERYBODY, "Asks").find("Accept"));
    EXPECT_EQ(dialogText(), "");
    clickAndLoad(rowOf(EVERYBODY, "Blocked").find("UnblockPlayer"));
    EXPECT_THAT(takeDialog(), StartsWith("You unblocked"));
    // Asks is a friend by now. Answer 1 declines the question about removing him, so he is the one
    // row left at the end, while answer 0 confirms the two removals that follow.
    click(rowOf(EVERYBODY, "Asks").find("TrashBtn"));
    answer(1);
    for (const auto& [name, button] : {std::pair{"Begs", "Reject"}, {"Friend", "TrashBtn"}}) {
        click(rowOf(EVERYBODY, name).find(button));
        answer(0);
        finishWebRequests();
    }
    EXPECT_EQ(takeDialog(), "Player is removed from your friends list");
    EXPECT_THAT(column(EVERYBODY, "NameText"), ElementsAre("Asks"));
    EXPECT_TRUE(social.areFriends(OWN_ID, 11));
    EXPECT_FALSE(find("NewFriendsImage").isShown());
}

TEST_F(FriendsGame, AnActionThatFailsClaimsNothing) {
    social.addPlayer({11, "Blocked"});
    social.act(OWN_ID, "block", 11);
    openScreen();
    click("PlayersTab2Text");
    const std::string support = WRITE_TO_SUPPORT;
    const std::pair<Response, Matcher<std::string>> cases[]{
        {GARBLED, ""},
        {BROKEN, StartsWith(support + " ")},
        {SILENCE, support + " Timeout"},
        {{"invalid_auth_token 7"}, support + ": [INVALID TOKEN #2]invalid_auth_token 7"},
        {{"cant_friend_yourself"}, support + ": [CANT FRIEND YOURSELF #3]"},
        {{"no_post"}, support + ": [NO POST #4]"},
        {{"cant_add_you_blocked"}, StartsWith("Failed. You cannot add")},
        {{"fail_db"}, support + ": [#fail_db]"},
    };
    const auto unblock = [&] { click(rowOf(EVERYBODY, "Blocked").find("UnblockPlayer")); };
    for (const auto& [reply, message] : cases) {
        meetReply(ACTIONS, reply, unblock);
        EXPECT_THAT(takeDialog(), message);
    }
    // The list was fetched once, on opening, so none of the failures reloaded it. The reply
    // "ok_hmm" counts as success by its beginning and brings the second fetch.
    EXPECT_THAT(web.server.requests(LIST), SizeIs(1));
    meetReply(ACTIONS, {"ok_hmm"}, unblock);
    EXPECT_THAT(takeDialog(), StartsWith("You unblocked"));
    EXPECT_THAT(web.server.requests(LIST), SizeIs(2));
}

TEST_F(FriendsGame, AListThatFailsSaysSoAndCanBeRefreshed) {
    openScreen();
    EXPECT_TRUE(find("PlayersCanvas/NoFriends").isShown());
    // Ayo becomes a friend after the empty list was loaded, so he can appear only through a
    // refresh that succeeds.
    meetFriend("Ayo");
    // Not JSON at all is shown as written; JSON of another shape is only traced.
    const std::pair<Response, const char*> cases[]{
        {BROKEN, SENDING_FAILED},
        {SILENCE, SENDING_FAILED},
        {{""}, SENDING_FAILED},
        {GARBLED, "Friends load problem. Please try again"},
        {{"{}"}, ""},
        {{"error_db"}, "error_db"},
    };
    for (const auto& [reply, message] : cases) {
        meetReply(LIST, reply, [&] { click("RefreshButton"); });
        EXPECT_EQ(takeDialog(), message) << reply.body;
        EXPECT_FALSE(find("PlayersCanvas/PlayersSpinner").isShown());
    }
    // The game server is asked who is online only after a usable list has come, so the failures
    // must not have caused a single such request.
    EXPECT_THAT(server.requests("get friends online"), IsEmpty());
    clickAndLoad(find("RefreshButton"));
    awaitState("Ayo", "online");
    EXPECT_FALSE(find("PlayersCanvas/NoFriends").isShown());
    press(Key::Escape);
    awaitScene("LoggedLobbyScene");
}

} // namespace
