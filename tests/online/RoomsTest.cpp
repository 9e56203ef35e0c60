/*
 * Covers the way to a game: the list of rooms, creating one, and the waiting room up to the start.
 * The fixture logs in as it is built, so a test starts from the lobby and either opens rooms
 * directly at the server or creates them through the screens. The helpers wait for the answer that
 * a screen needs before they read it, and lastRequest shows what the client sent. Several tests
 * give the client data that does not add up, or a server that refuses or stays silent, and check
 * that the screens remain usable.
 */
#include "foundation/core/Config.h"
#include "foundation/core/Utils.h"
#include "meta/outreach/PlexaDeeplinks.h"
#include "platform/core/Utf8.h"
#include "protocol/BaseErrorCodes.h"
#include "support/online/OnlineTest.h"

using namespace FireSocket::Packets;
using Support::GameServer;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

Table room(std::string creator, int numPlayers, int maxPlayers) {
    return {
        .numPlayers = numPlayers, .maxPlayers = maxPlayers, .creatorUsername = creator, .roomGameTypeID = "regular"};
}

class Rooms : public Support::OnlineTest {
protected:
    Rooms() { logIn(); }

    void openList() {
        click("ShowRoomsButton");
        awaitScene("DesktopRoomsScene");
        // The scene is up before its list is. The canvas disappears when the answer has come, and
        // rows read earlier would be missing.
        await([this] { return !find("WaitingCanvas").isShown(); });
    }
    std::vector<std::string> listed() {
        std::vector<std::string> creators;
        for (const Ui::Node& row : find("TablesCanvas").children())
            creators.push_back(row.find("GameNameText").text());
        return creators;
    }
    void pressJoin(int row) { click(find("TablesCanvas").children().at(row).find("JoinButton")); }
    std::string awaitDialog() {
        await([this] { return !dialogText().empty(); });
        return dialogText();
    }
    void awaitSeat(int number, const std::string& nickname) {
        awaitScene("WaitingOpenScene");
        await([&] { return find("Player" + std::to_string(number) + "/Text").text() == nickname; });
    }
    // Waits for the first request of this name, not for a new one. If one was sent before, wait
    // for the effect of the next before calling this, or the older may be returned.
    std::string lastRequest(const char* name) {
        await([&] { return !server.requests(name).empty(); });
        return server.requests(name).back().message.toJson();
    }
    void createTeamRoom(int playersInTeam) {
        // Marks teams as already unlocked, so that the tab opens without asking for coins. The
        // slider sets the size of one team: 2 makes a room for four, 3 one for six.
        preferences.setInt("Teams", 1);
        click("CreateRoomButton");
        click("TeamsTabBtn");
        slide(find("TeamsSlider/Slider"), playersInTeam);
        click("CreateButton");
        awaitSeat(1, "Mara");
    }
    void ignore(const char* request) {
        // An empty handler takes the place of the server's answer, so the request is swallowed and
        // the client is left waiting.
        server.on(request, [](auto&, auto&) {});
    }
};

TEST_F(Rooms, TheListIsSortedFilteredAndKeptFresh) {
    Table vip = room("vip", 1, 4), mine = room("mine", 2, 2), teams = room("teams", 1, 6), deep = room("deep", 1, 3);
    // The chained assignment sets a different flag in each of three rooms, so that each filter has
    // something to find.
    vip.vip = deep.auctionMode = teams.isTeam = true;
    mine.participantUsernames = {"mine", "Mara"};
    deep.roomGameTypeID = "DeepBoard";
    for (const Table& table : {teams, room("full", 2, 2), room("old", 1, 2), deep, mine, vip})
        server.openRoom(table);
    server.openRoom(room("locked", 1, 2), "secret");
    openList();
    // The full room is missing, while "mine" is just as full but stays because Mara sits in it.
    // After these two, the rooms go from 2 places to 6, and of the two with 2 places the one
    // opened later comes first.
    EXPECT_THAT(listed(), ElementsAre("vip", "mine", "locked", "old", "deep", "teams"));

    // Index 5 of the players box takes in every room with more than two places, here 4, 3 and 6.
    // Index 4 takes in just the one with four.
    const std::tuple<const char*, int, std::vector<std::string>> choices[]{
        {"BoardsComboBox", 2, {"deep"}},     {"PlayersComboBox", 1, {"teams"}},
        {"PlayersComboBox", 4, {"vip"}},     {"PlayersComboBox", 5, {"vip", "deep", "teams"}},
        {"PasswordComboBox", 2, {"locked"}}, {"PasswordComboBox", 1, {"vip", "mine", "old", "deep", "teams"}},
    };
    for (const auto& [combo, index, expected] : choices) {
        choose(find(combo), index);
        EXPECT_EQ(listed(), expected) << combo << index;
        // Each choice is judged by itself; without the reset it would narrow down the one before.
        click("ResetButton");
    }
    click("AuctionSwitch");
    EXPECT_THAT(listed(), ElementsAre("deep"));
    // The switches do add up: "deep" is the one auction room but not a fast one, so nothing is
    // left.
    click("FastSwitch");
    EXPECT_TRUE(find("NoRoomsCanvas").isShown());

    click("RefreshButton");
    EXPECT_THAT(Utils::traceTexts(100), HasSubstr("onRefreshlick"));
    await([this] { return canUse(find("RefreshButton")); });
    // All six rows are back although both switches were on, so refreshing clears the filters too.
    EXPECT_EQ(listed().size(), 6u);
    server.openRoom(room("late", 1, 8));
    // No button is pressed here. The list must fetch the new room by itself, and with its 8 places
    // it belongs at the end.
    wait(7);
    await([this] { return listed().back() == "late"; });
}

TEST_F(Rooms, AProtectedRoomTakesItsPasswordAndLeavingFreesTheSeat) {
    const int id = server.openRoom(room("", 0, 3), "secret");
    server.seat(id, addPlayer("Ada").id);
    openList();
    const auto enter = [this](const char* password, int button) {
        pressJoin(0);
        type(find("PopupPanel/InputField"), password);
        answer(button);
    };
    // Button 1 closes the prompt without joining, even with the right password typed. That is why
    // the server sees a single request after the wrong guess.
    enter("secret", 1);
    enter("guess", 0);
    EXPECT_EQ(awaitDialog(), "Wrong password");
    EXPECT_EQ(server.requests("join table").size(), 1u);
    answer(0);
    enter("secret", 0);
    awaitSeat(2, "Mara");
    EXPECT_FALSE(find("AddRobotButton").isShown());

    press(Key::Escape);
    // Escape does not give up the seat; that takes the back button.
    EXPECT_EQ(scene().name(), "WaitingOpenScene");
    click("BackButton");
    await([this] { return server.tables().at(0).numPlayers == 1; });
    wait(1);
    EXPECT_EQ(scene().name(), "LoggedLobbyScene");

    // The screens took only their own handlers with them: the lobby still hears the answer to an invitation.
    application().openLink(PlexaDeeplinks::linkTo(id));
    wait(0.5);
    awaitSeat(2, "Mara");
}

TEST_F(Rooms, AnUnknownBoardIsNeitherJoinedNorRejoined) {
    Table open = room("open", 1, 3), mine = room("mine", 2, 2);
    open.roomGameTypeID = mine.roomGameTypeID = "../FutureBoard";
    mine.participantUsernames = {"Mara"};
    server.openRoom(open);
    server.openRoom(mine);
    openList();
    // One row would be joined and the other rejoined, as Mara already sits there. Both must stop
    // at the missing board before anything is sent.
    for (const int row : {0, 1}) {
        pressJoin(row);
        EXPECT_THAT(dialogText(), HasSubstr("You do not have this game board"));
        answer(0);
    }
    EXPECT_THAT(server.requests("join table"), IsEmpty());
}

TEST_F(Rooms, CreatingSendsTheChoicesAndRemembersThem) {
    // Stored choices are not taken as they stand: the 99 for thinking time shows as 4 min, and the
    // single player goes out as 3.
    preferences.setInt("mpMoney", 12);
    preferences.setInt("mpThink", 99);
    preferences.setInt("mpNumPlayers", 1);
    click("CreateRoomButton");
    EXPECT_EQ(find("ThinkSlider").get("valueText").toString(), "4 min");
    // The slider holds a position and not a time: 6 is sent as 120 seconds and shown as "2 m" in
    // the waiting room, while the preferences keep the 6.
    slide(find("ThinkSlider/Slider"), 6);
    click("AuctionModeToggle");
    choose(find("CapitalsComboBox"), 2);
    click("PasswordImprovedToggle");
    type(find("PasswordInputField"), "dropped");
    // Switching the password off again must drop what was typed, so the request carries an empty
    // one.
    click("PasswordImprovedToggle");
    click("CreateButton");
    EXPECT_EQ(lastRequest("new table"),
              R"({"gameType":"regular","numPlayers":3,"password":"","isTeam":false,"customData":{"startMoney":5000,)"
              R"("receiveRentInJail":false,"isFastGame":false,"preboughtLands":false,"profitFreeParking":true,)"
              R"("speedDice":false,"auctionMode":true,"strategyCards":false,"capitalWin":6000,"rentalWin":0,)"
              R"("thinkTime":120}})");
    EXPECT_EQ(preferences.getInt("mpThink"), 6);
    EXPECT_EQ(preferences.getInt("mpAuctionMode"), 1);

    awaitSeat(1, "Mara");
    EXPECT_EQ(find("ClockImage").text(), "2 m");
    EXPECT_TRUE(find("AuctionModeImage").isShown());
    click("AddRobotButton");
    awaitSeat(2, "Robot 1");
    EXPECT_FALSE(canUse(find("AddRobotButton")));
}

TEST_F(Rooms, ARefusalOrASilentServerLeavesEveryScreenUsable) {
    server.on("new table", [](GameServer::Client& from, auto&) {
        NewTableResponseCmd refusal;
        refusal.errorCode = BaseErrorCodes::ERRCODE_TABLE_CREATION_LOCKED;
        from.send("new table response", refusal);
    });
    click("CreateRoomButton");
    click("CreateButton");
    EXPECT_EQ(awaitDialog(), "Error");
    answer(0);

    for (const char* request : {"new table", "get tables", "get table"})
        ignore(request);
    // After nine seconds without an answer the complaint must be on the screen. Once it is closed,
    // the given control must work again, or the player would be stuck there.
    const auto expectComplaintThen = [this](const char* control) {
        wait(9);
        EXPECT_THAT(dialogText(), HasSubstr("Connection failed")) << control;
        answer(0);
        EXPECT_TRUE(canUse(find(control))) << control;
    };
    click("CreateButton");
    expectComplaintThen("CreateButton");
    open("DesktopRoomsScene");
    expectComplaintThen("RefreshButton");
    open("WaitingOpenScene", {{"roomID", "7"}});
    expectComplaintThen("ExitButton");
}

TEST_F(Rooms, TeamsAreUnlockedOnceAndOnlyByAChargeThatSucceeds) {
    Config::OS = "apple";
    click("CreateRoomButton");
    const auto buy = [this] {
        click("TeamsTabBtn");
        EXPECT_THAT(dialogText(), HasSubstr("costs 60 coins"));
        answer(0);
        finishWebRequests();
    };
    // One coin short of the price of 60, so the purchase leads to the coins panel.
    model.numCoins = 59;
    buy();
    click("CoinsPanel/CloseImage");

    model.numCoins = 100;
    // The reply to the charge cannot be read, so it must not count as paid and the teams stay
    // locked.
    web.server.route("/Users/mobilecoins", {"<html>"});
    buy();
    EXPECT_THAT(dialogText(), HasSubstr("Sending failed"));
    answer(0);
    EXPECT_FALSE(find("TeamsSlider").isShown());

    web.restoreRoutes();
    buy();
    EXPECT_EQ(find("MoneySlider").get("valueText").toString(), "$ 4000");
    open("CreateRoomScene");
    click("TeamsTabBtn");
    EXPECT_TRUE(find("TeamsSlider").isShown());
    EXPECT_THAT(web.sales(), ElementsAre("Teams"));
    // 100 less 60 leaves 40, so the charge that failed took nothing and the one that succeeded was
    // taken once.
    EXPECT_EQ(model.numCoins, 40);
}

TEST_F(Rooms, TheCreatorStartsATeamRoomWithEvenTeams) {
    createTeamRoom(2);
    const int id = server.tables().at(0).id;
    Support::RemotePlayer& ada = addPlayer("Ada");
    server.seat(id, ada.id);
    server.seat(id, addPlayer("Bo").id);
    awaitSeat(3, "Bo");
    // Three of the four places are taken. The button must wait for the fourth.
    EXPECT_FALSE(canUse(find("TeamStartButton")));
    server.seat(id, addPlayer("Cy").id);
    awaitSeat(4, "Cy");

    // The box counts from zero and the teams from one, so index 1 puts Ada into team 2. That turns
    // 1, 1, 2, 2 into 1, 2, 2, 2, which is uneven.
    choose(find("Player2/Team"), 1);
    // Once Ada has heard of the change, the server has the update, and lastRequest returns the
    // right one.
    await([&] { return !ada.received("refresh_teams").empty(); });
    EXPECT_EQ(lastRequest("update_teams"), R"({"roomID":41,"playerIDs":[100,201,202,203],"teams":[1,2,2,2]})");
    click("TeamStartButton");
    EXPECT_EQ(dialogText(), "Each team must have same number of players");
    answer(0);

    // Moves Cy to team 1, which gives 1, 2, 2, 1 and two players on each side.
    choose(find("Player4/Team"), 0);
    wait(8);
    click("TeamStartButton");
    awaitScene("QuorbelScene");
    await([this] { return !find("LoadingCanvas").isShown(); });
    EXPECT_EQ(model.player->teamID, 1);
    EXPECT_EQ(server.gameOf(id).player(203)->customData.teamID, 1);
    EXPECT_EQ(server.gameOf(id).player(201)->customData.teamID, 2);
}

TEST_F(Rooms, ARefusedTeamStartCanBeTriedAgain) {
    createTeamRoom(3);
    for (const char* name : {"Ada", "Bo", "Cy", "Di", "Ed"})
        server.seat(server.tables().at(0).id, addPlayer(name).id);
    awaitSeat(6, "Ed");
    // Three pairs: the screen allows them, this server does not.
    choose(find("Player3/Team"), 2);
    // With player 3 moved as well, two teams of three become three of two: 1, 1, 1, 2, 2, 2 turns
    // into 1, 1, 3, 3, 2, 2.
    choose(find("Player4/Team"), 2);
    click("TeamStartButton");
    EXPECT_THAT(lastRequest("start_teamgame"), HasSubstr(R"("teams":[1,1,3,3,2,2])"));
    EXPECT_EQ(awaitDialog(), "Each team must have same number of players");
    EXPECT_TRUE(canUse(find("TeamStartButton")));
}

// A name or a board comes from another player's device by way of the server.
TEST_F(Rooms, NamesAndBoardsFromOthersShowAsOneLineEachInTheListAndTheWaitingRoom) {
    // Holds a line break, a mark that reverses the direction of text and an escape character.
    // These go, and the printable rest is joined to "Evelive[2J".
    const std::string name = "Eve\n\u202Elive\x1B[2J";
    Table wild = room(name, 2, 3);
    wild.participantUsernames = {name, "Mara"};
    wild.participantIds = {201, OWN_ID};
    Table elsewhere = room(name, 1, 3);
    elsewhere.roomGameTypeID = "Nowhere\r\n";
    const int roomID = server.openRoom(wild);
    server.openRoom(elsewhere);
    openList();
    EXPECT_THAT(listed(), ElementsAre("Evelive[2J", "Evelive[2J"));
    // The second row is the room without Mara, since the one where she has a seat comes first. The
    // line break after its board name must be gone.
    EXPECT_EQ(find("TablesCanvas").children().at(1).find("BoardNum").text(), "Nowhere");

    open("WaitingOpenScene", {{"roomID", std::to_string(roomID)}});
    awaitSeat(1, "Evelive[2J");
    EXPECT_EQ(find("GameNameText").text(), Platform::Utf8::isolated("Evelive[2J") + " - game");
}

TEST_F(Rooms, AGuestOfATeamRoomFollowsWhatMakesSense) {
    Table wild = room("Ada", 12, 12);
    wild.isTeam = true;
    // Three names but two IDs, in a room that claims twelve players: the waiting room must show
    // the names it has and leave the other places blank.
    wild.participantUsernames = {"Ada", "Mara", "A nickname that goes on and on"};
    wild.participantIds = {201, OWN_ID};
    open("WaitingOpenScene", {{"roomID", std::to_string(server.openRoom(wild))}});
    awaitSeat(3, "A nickname that...");
    EXPECT_TRUE(find("TeamGameInfo").isShown());
    EXPECT_EQ(find("Player4/Text").text(), "Player 4: ");
    EXPECT_EQ(find("BoardNum").text(), "B1");

    // Four IDs but three teams. Team 9 does not fit, 77 is not in the room and the second 201 has
    // no team to go with it, so Mara's move to team 3 is the one that counts and Ada stays in team
    // 1.
    server.send(OWN_ID, "refresh_teams", RefreshTeamsCmd({201, 77, OWN_ID, 201}, {9, 2, 3}));
    await([this] { return find("Player2/Team").text() == "Team 3"; });
    EXPECT_EQ(find("Player1/Team").text(), "Team 1");
    // Mara is a guest here, so even the box for her own team must not open.
    click("Player2/Team");
    EXPECT_FALSE(find("Player2/Team").get("open").toBool());
}

} // namespace
