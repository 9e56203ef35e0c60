/*
 * Checks the menu on a player's panel during a game: adding, removing, blocking and unblocking.
 * Friendships live in two places, the web service behind social and the game server that passes
 * messages between players, so many tests look at both. sitDown seats the person with Ayo and Bo,
 * tap opens or closes the menu, and offers reads which of its four buttons are shown. The lists
 * behind the menu are loaded over the web, so finishWebRequests or clickAndLoad has to come before
 * a result is judged.
 */
#include "SocialTest.h"
#include "board/QuorbelScene.h"
#include "platform/core/LogRecorder.h"
#include "platform/core/Utf8.h"

using namespace testing;
using namespace FireSocket::Packets;

namespace {

// The 100 in both paths is the number of OWN_ID, so the three must change together.
constexpr const char* FRIENDS = "/Friends/friendsongame/id/100";
constexpr const char* BLOCKS = "/Friends/blocksongame/id/100";

class PlayerOptions : public SocialTest {
protected:
    void sitDown() {
        logIn();
        const int roomID = server.openRoom({.maxPlayers = 3, .roomGameTypeID = "regular", .startMoney = 2000});
        for (const int id : {OWN_ID, ayo.id, bo.id})
            server.seat(roomID, id);
        awaitGame();
    }

    BoardParts& board() { return controller<QuorbelScene>().parts(); }
    // The panel is looked up anew each time. The click goes to its OptionsArea, not to the panel
    // itself, which reacts differently.
    void tap(int playerID) { click(board().seats.panelOf(*board().table.getPlayerByID(playerID)).find("OptionsArea")); }
    Texts offers() { return shownOf(scene(), {"AddFriend", "RemoveFriend", "BlockPlayer", "UnblockPlayer"}); }

    // For the buttons that ask before they act, which here are RemoveFriend and BlockPlayer. The
    // others go straight to the web and are pressed with clickAndLoad.
    void confirm(const char* button) {
        click(button);
        answer(0);
        finishWebRequests();
    }

    static std::string said(const std::string& name, const std::string& text) {
        return Platform::Utf8::isolated(name) + ": " + Platform::Utf8::isolated(text);
    }

    // Lines arrive in order, so Bo's marks the end of what Ayo said.
    bool isHeard(const std::string& line) {
        // The number of lines that Bo has is the measure: his next one must be Ayo's, which proves
        // that the server passed it on even if this screen hides it.
        const std::size_t before = bo.received("chat room msg").size();
        click("ChatButton");
        ayo.say(line);
        await([&] { return bo.received("chat room msg").size() > before; });
        bo.say("after " + line);
        await([&] { return find("ChatPanel/Lines").text().find(said("Bo", "after " + line)) != std::string::npos; });
        // Bo's own line comes back to him too. From 0 lines he goes to 1 with Ayo's and 2 with his
        // own; if this were not awaited, the next call could take his late line for Ayo's.
        await([&] { return bo.received("chat room msg").size() > before + 1; });
        click("ChatPanel/CloseImage");
        return find("ChatPanel/Lines").text().find(said("Ayo", line)) != std::string::npos;
    }

    Support::RemotePlayer& ayo = meet("Ayo");
    Support::RemotePlayer& bo = meet("Bo");
};

TEST_F(PlayerOptions, ATapOnAPlayerPanelClosesTheMenuBesideIt) {
    sitDown();
    // How many taps it takes depends on the state of the menu and its lists, so this stops at the
    // first that shows an offer. After four without one, the assertion below fails.
    for (int taps = 0; taps < 4 && offers().empty(); ++taps)
        tap(ayo.id);
    ASSERT_THAT(offers(), Not(IsEmpty()));
    // This click goes to the panel itself. It must do no more than close the menu; opening the
    // inventory as well would be wrong.
    click(board().seats.panelOf(*board().table.getPlayerByID(ayo.id)));
    EXPECT_FALSE(find("PlayerOptions").isShown());
    EXPECT_FALSE(find("InventoryPanel").isShown());
}

TEST_F(PlayerOptions, AnOpponentBecomesAFriendAndIsRemovedAgain) {
    sitDown();
    tap(OWN_ID);
    EXPECT_THAT(offers(), IsEmpty());
    tap(ayo.id);
    tap(ayo.id);
    EXPECT_THAT(offers(), IsEmpty());
    tap(ayo.id);
    EXPECT_THAT(offers(), ElementsAre("AddFriend", "BlockPlayer"));
    clickAndLoad(find("AddFriend"));
    EXPECT_THAT(takeDialog(), StartsWith("Friend request is sent"));

    await([&] { return !ayo.received("friendship_invite").empty(); });
    // Ayo approves at the web service first and tells the game server after that, so the
    // friendship is already on record when the news reaches the person.
    ASSERT_EQ(social.act(ayo.id, "approve", OWN_ID), "ok");
    ayo.send(ReplyFriendship(OWN_ID, true));
    await([&] { return board().friends.containsFriend(ayo.id); });
    EXPECT_EQ(find("StatusImage").text(), "Ayo accepted your friend request");
    tap(ayo.id);
    EXPECT_THAT(offers(), ElementsAre("RemoveFriend"));
    confirm("RemoveFriend");
    EXPECT_EQ(takeDialog(), "Player is removed from your friends list");
    EXPECT_FALSE(social.areFriends(OWN_ID, ayo.id));
}

TEST_F(PlayerOptions, AnAnswerToAFriendRequestReachesBothServers) {
    sitDown();
    for (const auto& [asker, accept] : {std::pair{&ayo, false}, {&bo, true}}) {
        social.act(asker->id, "add", OWN_ID);
        asker->send(RequestFriendship(OWN_ID));
        await([&] { return find("FriendRequest").isShown(); });
        clickAndLoad(find(accept ? "FriendRequest/Yes" : "FriendRequest/No"));
        await([asker = asker] { return !asker->received("friendship_answer").empty(); });
        EXPECT_EQ(asker->received("friendship_answer")[0].as<FriendshipAnswerCmd>()->accept, accept);
        EXPECT_EQ(social.areFriends(OWN_ID, asker->id), accept);
        // A second approval finds no request, in both rounds: a refusal uses up the request at the
        // web service just as an acceptance does.
        EXPECT_EQ(social.act(OWN_ID, "approve", asker->id), "fail_no_request");
    }
    // The friends list is judged only after this pause and the web requests that are open by then.
    wait(2.1);
    finishWebRequests();
    EXPECT_TRUE(board().friends.containsFriend(bo.id));
}

// The menu was drawn before Ayo's answer made him a friend; asking him once more would only muddle the books.
TEST_F(PlayerOptions, AnActionThatTheFriendsListHasOvertakenIsNotSent) {
    sitDown();
    for (int taps = 0; taps < 4 && offers().empty(); ++taps)
        tap(ayo.id);
    ASSERT_THAT(offers(), ElementsAre("AddFriend", "BlockPlayer"));
    social.befriend(OWN_ID, ayo.id);
    ayo.send(ReplyFriendship(OWN_ID, true));
    await([&] { return board().friends.containsFriend(ayo.id); });
    // The friends list already knows him while the open menu still offers to add him. This is the
    // state the test needs, so it is asserted before the click.
    ASSERT_THAT(offers(), ElementsAre("AddFriend", "BlockPlayer"));

    // Earlier steps may have called the service already, so the number is compared before and
    // after.
    const std::size_t asked = web.server.requests("/Friends/managefriends/").size();
    const LogRecorder traced;
    clickAndLoad(find("AddFriend"));
    EXPECT_EQ(web.server.requests("/Friends/managefriends/").size(), asked);
    EXPECT_THAT(server.requests("request_friendship"), IsEmpty());
    EXPECT_EQ(dialogText(), "");
    EXPECT_THAT(traced.texts(),
                Contains(HasSubstr("[ERROR] trying to add a friend that is either already friend, or blocked")));
}

// Support reads in the trace what the web service said of the player's friends and blocked players.
TEST_F(PlayerOptions, TheListsThatTheMenuLoadsAreTraced) {
    social.befriend(OWN_ID, bo.id);
    ASSERT_EQ(social.act(OWN_ID, "block", ayo.id), "ok");
    // Recording starts before the game does, so that no loading of the lists can slip by untraced.
    const LogRecorder traced;
    sitDown();
    tap(ayo.id);
    finishWebRequests();
    EXPECT_THAT(traced.texts(), Contains(AllOf(HasSubstr("loadFriends result GAME FRIENDS"), HasSubstr("\"Bo\""))));
    EXPECT_THAT(traced.texts(),
                Contains(AllOf(HasSubstr("loadFriends result GAME BLOCKS"), HasSubstr(std::to_string(ayo.id)))));
}

TEST_F(PlayerOptions, ABlockedPlayerIsSilentUntilUnblocked) {
    sitDown();
    tap(ayo.id);
    confirm("BlockPlayer");
    EXPECT_THAT(takeDialog(), StartsWith("The player was blocked"));
    // Bo's line still comes through while Ayo's does not, so it is the block that silences him and
    // not a broken chat.
    EXPECT_FALSE(isHeard("boo"));
    tap(ayo.id);
    EXPECT_THAT(offers(), ElementsAre("UnblockPlayer"));
    clickAndLoad(find("UnblockPlayer"));
    EXPECT_THAT(takeDialog(), StartsWith("You unblocked"));
    EXPECT_TRUE(isHeard("sorry"));
}

TEST_F(PlayerOptions, ListsThatFailedAreAskedForAgainByTheNextTap) {
    web.server.route("/Friends/", BROKEN);
    sitDown();
    for (const char* list : {FRIENDS, BLOCKS}) {
        for (const Response& reply : {GARBLED, BROKEN, SILENCE}) {
            meetReply(list, reply, [&] { tap(ayo.id); });
            // Only the garbled reply is expected to raise a dialog. After a broken or a missing
            // one the menu just stays without offers, and the next tap asks again.
            EXPECT_EQ(takeDialog().empty(), reply.body != GARBLED.body);
            EXPECT_THAT(offers(), IsEmpty());
        }
        tap(ayo.id);
        finishWebRequests();
    }
    tap(ayo.id);
    meetReply("/Friends/managefriends/", BROKEN, [&] { click("AddFriend"); });
    EXPECT_THAT(dialogText(), StartsWith(WRITE_TO_SUPPORT));
    // The web service comes first: as it failed, the game server must not hear of a friend request
    // at all.
    EXPECT_THAT(server.requests("request_friendship"), IsEmpty());
}

} // namespace
