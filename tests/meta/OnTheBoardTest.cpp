/*
 * Plays games in the board scene and checks what meets them there: purchases made earlier,
 * commands as a server sends them, links, bug reports and jokes. The fixture opens the solo
 * screen; playUntilMyRoll starts a game and lets the scripted player act until the roll button can
 * be used. Before that scene is open, board(), rival() and receive() have no controller to work
 * on. The last test skips the solo game and talks to a loopback server instead.
 */
#include "foundation/Mailboxes.h"
#include "foundation/core/Config.h"
#include "meta/MetaTest.h"
#include "meta/outreach/PlexaDeeplinks.h"
#include "meta/shops/ShopBar.h"
#include "platform/core/Cipher.h"
#include "protocol/Commands.h"
#include "support/fixture/FailingDisk.h"
#include "support/net/FramePeer.h"
#include "support/player/ScriptedPlayer.h"

using namespace testing;
using namespace FireSocket::Packets;

namespace {

// The same ID that logIn gives to selfPlayerInfo, used in commands that concern the player.
constexpr int ME = 9;

class OnTheBoard : public MetaTest {
protected:
    void SetUp() override {
        frameLength = std::chrono::milliseconds(100);
        preferences.setInt("soloRobotSetting", 2);
        open("SoloScene");
    }

    void playUntilMyRoll() {
        click("StartButton");
        player.play([this] { return canUse(find("RollButtonImage")); });
    }

    BoardParts& board() { return controller<QuorbelScene>().parts(); }
    int rival() { return board().table.players.at(1)->playerID; }

    // Hands a command straight to the scene's handler, with no connection involved. The name goes
    // along separately and has to match the type of the command. The wait gives the handling time
    // to run before the next command comes.
    template <class Command>
    void receive(const char* name, Command command) {
        controller<QuorbelScene>().commands().handleAsyncCommand(name, share(std::move(command)));
        wait(0.3);
    }

    /// Closes the pop-ups that come, and gives their goals in the order they came.
    std::vector<std::string> takePopups() {
        wait(3);
        std::vector<std::string> goals;
        // The newest pop-up lies on top as the last child, so they are closed in reverse.
        // Inserting at the front restores the order: for A, B, C the list grows from C to B, C to
        // A, B, C.
        while (board().achievementsHolder.isShowing()) {
            const Ui::Node top = find("AchievementsPanel").children().back();
            goals.insert(goals.begin(), top.find("Goal/Text").text());
            click(top.find("CloseImage"));
        }
        return goals;
    }

    Support::ScriptedPlayer player{*this, 1};
};

TEST_F(OnTheBoard, WhatWasBoughtShowsInTheNextGame) {
    logIn(100);
    find("ShopBar").component<ShopBar>()->sellOnline({});
    const std::vector<std::string> errands[]{{"BoardButton", "DeepBoard"},
                                             {"BoardButton", "NamesTab", "india"},
                                             {"PawnButton", "horse"},
                                             {"DiceButton", "DiceRed"}};
    // The first request round may end in a question, which boards and name sets ask and pawns and
    // dice do not. Answering it can start another round, hence the second wait. Escape then closes
    // the menu, so that the next button can be reached.
    for (const auto& clicks : errands) {
        for (const std::string& control : clicks)
            click(control);
        finishWebRequests();
        if (!dialogText().empty())
            answer(0);
        finishWebRequests();
        press(Key::Escape);
    }
    ASSERT_THAT(web.sales(), SizeIs(4));

    playUntilMyRoll();
    EXPECT_EQ(find("BoardView").get("boardID").toString(), "DeepBoard");
    EXPECT_EQ(find("Box_2").get("name").toString(), "Patna");
    EXPECT_TRUE(find("Pawn " + board().table.me().colorID + "horse").isShown());
    EXPECT_EQ(board().table.me().diceID, "DiceRed");
}

TEST_F(OnTheBoard, TheEventsOfAGamePopUpAchievements) {
    playUntilMyRoll();
    // Rent, a cheap purchase and five trips to jail happen with the rival in the player's place
    // first, and none of them may count for the player.
    receive(Commands::PAY_RENT_RESPONSE, PayRentCmd(2, rival(), ME, 1400, false, false));
    receive(Commands::PLAYER_OWNED_LAND_RESPONSE, PlayerOwnedLandCmd(rival(), 38, 1));
    for (int trip = 0; trip < 5; ++trip)
        receive(Commands::GOTOPRISON_RESPONSE, GoToLandCmd(rival(), 10, true));
    EXPECT_THAT(takePopups(), IsEmpty());

    receive(Commands::PAY_RENT_RESPONSE, PayRentCmd(2, ME, rival(), 500, false, false));
    receive(Commands::PLAYER_OWNED_LAND_RESPONSE, PlayerOwnedLandCmd(ME, 37, 1));
    for (const int place : {2, 3, 14, 5, 15, 25, 35})
        receive(Commands::PLAYER_OWNED_LAND_RESPONSE, PlayerOwnedLandCmd(ME, place, 200));
    for (int trip = 0; trip < 5; ++trip)
        receive(Commands::GOTOPRISON_RESPONSE, GoToLandCmd(ME, 10, true));
    // No command builds these hotels: they are written into the table, and the land selection is
    // then opened for building. The cast to a reference throws if a place holds no land, so a
    // wrong number cannot go unnoticed.
    for (const int place : {2, 3, 7, 8, 9}) {
        auto& land = dynamic_cast<Varlo::Model::LandVO&>(*board().table.cardAt(place));
        land.ownerID = ME;
        land.hasHotel = true;
    }
    board().selection.open(LandSelection::Mode::Build);
    board().selection.closeHint();
    EXPECT_THAT(takePopups(), ElementsAre(HasSubstr("$500"), HasSubstr("auction"), HasSubstr("2 whole"),
                                          HasSubstr("station"), HasSubstr("jail"), HasSubstr("5 hotels")));

    GameOverCmd lastToFirst;
    // The order runs from the first player out to the winner, so standing last means that the
    // player won.
    lastToFirst.gameOverOrder = {rival(), ME};
    receive(Commands::GAME_OVER_RESPONSE, lastToFirst);
    // The same message twice must still count as one win.
    receive(Commands::GAME_OVER_RESPONSE, lastToFirst);
    EXPECT_EQ(preferences.getInt("win_30_solo_games"), 1);
}

TEST_F(OnTheBoard, ABugReportCarriesAPicture) {
    playUntilMyRoll();
    click("OptionsButton");
    EXPECT_FALSE(find("ExtrasButton").isShown());
    click("BugButton");
    type(find("BugReportPanel/InputField"), "The dice rolled off the table");
    click("BugReportPanel/SendButton");
    finishWebRequests();
    ASSERT_THAT(web.reports(), SizeIs(1));
    const std::string file = Platform::Cipher::fromBase64(web.reports()[0].field("image"));
    // The hex escape ends before the P, which is no hex digit, so this is byte 0x89 followed by
    // "PNG", the start of every PNG file.
    EXPECT_THAT(file, StartsWith("\x89PNG"));
    // A 1280x720 screen scaled by 0.8 gives 1024x576, so the picture keeps its shape.
    EXPECT_EQ(Ui::Picture::decode(file).width(), 1024);
    EXPECT_EQ(Ui::Picture::decode(file).height(), 576);
}

TEST_F(OnTheBoard, ALinkSavesTheGameAndLeavesIt) {
    stage().addScene<Varlo::Client::VarloBehaviour>("OnlineScene", "GameScreen");
    playUntilMyRoll();
    application().openLink(PlexaDeeplinks::linkTo(12));
    // Checked before any wait: the game has to be saved within openLink, ahead of the change of
    // scene.
    EXPECT_THAT(preferences.getString("savedGame1"), HasSubstr("regular"));
    wait(0.3);
    EXPECT_EQ(scene().name(), "OnlineScene");
    EXPECT_EQ(MenuMailbox::loginToRoomID, 12);
}

// The window stays, so the player may stay too; the game's notice that the question covered comes back.
TEST_F(OnTheBoard, ALinkWhoseSaveFailsLetsThePlayerStayAtTheTableOrLeaveWithoutIt) {
    using Fault = Support::FailingDisk::Fault;
    stage().addScene<Varlo::Client::VarloBehaviour>("OnlineScene", "GameScreen");
    Support::FailingDisk disk;
    playUntilMyRoll();
    // The disk fails after the game has begun, so the save that the link causes is the one that
    // meets the fault.
    disk.fail(Fault::ReadOnly);
    PopupManager::instance().ShowPopup("A notice of the game's");
    application().openLink(PlexaDeeplinks::linkTo(12));
    EXPECT_THAT(dialogText(), HasSubstr("cannot be written to"));
    // Answer 0 stays at the table and must also drop the room number; answer 1, further down,
    // leaves without saving.
    answer(0);
    wait(0.3);
    EXPECT_EQ(scene().name(), "QuorbelScene");
    EXPECT_EQ(MenuMailbox::loginToRoomID, 0);
    EXPECT_EQ(dialogText(), "A notice of the game's");
    answer(0);

    application().openLink(PlexaDeeplinks::linkTo(12));
    answer(1);
    wait(0.3);
    EXPECT_EQ(scene().name(), "OnlineScene");
    EXPECT_EQ(MenuMailbox::loginToRoomID, 12);
    disk.heal();
    // The failed saves must leave the earlier contents whole.
    EXPECT_EQ(disk.saved(), "the earlier game");
}

TEST_F(OnTheBoard, OnlineAJokeAndTheRequestForTheLogReachTheServer) {
    Support::LoopbackServer listener;
    Config::PLX_HOST = Support::LoopbackServer::HOST;
    Config::GAME_PORT = listener.port();
    logIn(1);
    ASSERT_TRUE(model.createConnection()->Connect());
    Support::FramePeer server(listener.accept());
    const auto awaitFrame = [&](std::string_view part) {
        // Takes frames until one contains the text and throws the others away, so parts have to be
        // awaited in the order they are sent.
        return waitForNetwork([&] { return server.takeFrame().value_or("").find(part) != std::string::npos; });
    };
    open("QuorbelScene", {{"roomID", "12"}});
    // The server of this test sends nothing that could end the loading, so the canvas is hidden by
    // hand to uncover the controls.
    find("LoadingCanvas").hide();
    for (const char* control : {"OptionsButton", "ExtrasButton", "RowItem4/SendImage"})
        click(control);
    EXPECT_TRUE(awaitFrame(R"("cost":1,"soundID":"cry")"));
    for (const char* control : {"OptionsButton", "ExtrasButton", "RowItem1/SendImage"})
        click(control);
    EXPECT_TRUE(find("CoinsPanel").isShown());
    for (const char* control : {"CoinsPanel/CloseImage", "OptionsButton", "BugButton"})
        click(control);
    EXPECT_TRUE(awaitFrame("get_log"));
}

} // namespace
