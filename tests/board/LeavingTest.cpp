/*
 * Plays solo games on a full board scene and leaves them, checking what the question of leaving
 * says, what waits behind it and what ends up in the stored save. Each test brings the game to a
 * chosen moment, opens the question with the exit button or Escape, and picks a reply by its
 * index. In the question of leaving, 0 goes back to InitScene and 1 stays at the table. When a
 * save fails, a second question follows in which 0 stays and 1 leaves without saving, so there the
 * same numbers mean the opposite.
 */
#include "BoardTest.h"
#include "foundation/core/Texts.h"
#include "foundation/dialogs/PopupManager.h"
#include "protocol/Commands.h"
#include "support/fixture/FailingDisk.h"

#include <unistd.h>

#include <filesystem>

using namespace testing;
using Support::FailingDisk;
namespace fs = std::filesystem;

namespace {

constexpr int ME = 9;

class Leaving : public BoardTest {
protected:
    int turn() { return board().table.currentPlayerID; }
    void playUntilARobotsTurn() {
        // A currentPlayerID of 0 is ruled out as well as the person's own, so the play stops only
        // where another player holds the turn.
        player.play([&] { return turn() != 0 && turn() != ME; });
    }
    [[nodiscard]] bool waitForTheNextTurn() {
        // The current turn is copied into the lambda when it is made, while turn() inside it is
        // read afresh, so the wait ends at the first change. Call it while the turn to be waited
        // out is still running.
        return waitUntil([&, robot = turn()] { return turn() != robot; }, 120);
    }
};

// The game's notices belong to the turn; the player's own question does not.
TEST_F(Leaving, TheQuestionOfLeavingOutlivesTheTurnThatClosesTheGamesNotices) {
    openBoard();
    playUntilARobotsTurn();
    PopupManager::instance().ShowPopup("A notice of this turn");
    ASSERT_TRUE(waitForTheNextTurn());
    EXPECT_EQ(dialogText(), "");

    playUntilARobotsTurn();
    click("ExitButton");
    ASSERT_TRUE(waitForTheNextTurn());
    EXPECT_THAT(dialogText(), HasSubstr("The game will be saved!"));
    answer(0);
    ASSERT_TRUE(waitUntil([&] { return scene().name() == "InitScene"; }));
    EXPECT_FALSE(preferences.getString("savedGame1").empty());
}

// What the game says while the player is asked waits, and comes in the order given once the question is answered.
TEST_F(Leaving, TheGameWaitsBehindTheQuestionOfLeavingAndSpeaksOnceItIsAnswered) {
    using namespace FireSocket::Packets;
    openBoard();
    playTurns(1);
    const std::string robot = board().table.getPlayerByID(-1)->username;
    click("ExitButton");
    // Both messages arrive while the question is open, the response first and the notice second,
    // which fixes the order expected below.
    receive(Commands::OFFER_RESPONSE, OfferResponseCmd(false, -1));
    PopupManager::instance().ShowPopup("A later notice");
    EXPECT_THAT(dialogText(), StartsWith("Are you sure you want to leave the table?"));
    answer(1);
    EXPECT_EQ(dialogText(), robot + " denied your offer");
    answer(0);
    EXPECT_EQ(dialogText(), "A later notice");
    answer(0);
    EXPECT_EQ(dialogText(), "");
}

TEST_F(Leaving, KeysStayInThePanelThatCoversTheBoard) {
    openBoard();
    playTurns(0);
    receive(FireSocket::Packets::Commands::WHEEL_PLEASE, FireSocket::Packets::WheelPleaseCmd());
    const auto hasFocus = [&](const char* path) { return find(path).get("activeFocus").toBool(); };
    // Without this flag the test would also pass if Tab moved the focus nowhere at all.
    bool reachedSpin = false;
    for (int tab = 0; tab < 10; ++tab) {
        press(Key::Tab);
        for (const char* behind : {"ExitButton", "OptionsButton", "InfoButton", "TradeButton"})
            EXPECT_FALSE(hasFocus(behind)) << behind << " after " << tab + 1 << " tabs";
        reachedSpin = reachedSpin || hasFocus("WheelOfFortunePanel/SpinButton");
    }
    EXPECT_TRUE(reachedSpin);
}

TEST_F(Leaving, AFailedSaveNamesItsCauseAndLetsThePlayerStayOrLeaveWithoutIt) {
    for (const auto& [fault, cause] : {std::pair(FailingDisk::Fault::Full, "the disk is full"),
                                       {FailingDisk::Fault::ReadOnly, "cannot be written to"}}) {
        FailingDisk disk;
        openBoard();
        playTurns(1);
        // The disk fails only after a turn has been played, so the fault first meets the save made
        // on leaving.
        disk.fail(fault);
        click("ExitButton");
        answer(0);
        EXPECT_THAT(dialogText(), HasSubstr(cause));
        answer(0);
        EXPECT_EQ(scene().name(), "QuorbelScene");
        disk.heal();
        // Playing another turn shows that the game really goes on after the player chose to stay.
        playTurns(1);

        disk.fail(fault);
        click("ExitButton");
        answer(0);
        answer(1);
        disk.heal();
        ASSERT_TRUE(waitUntil([&] { return scene().name() == "InitScene"; }));
        EXPECT_EQ(disk.saved(), "the earlier game");
    }
}

TEST_F(Leaving, SettingsThatCouldNotBeReadAreNamedAsWhatKeepsTheGameFromBeingSaved) {
    const fs::path folder = fs::temp_directory_path() / ("varlo-unread-" + std::to_string(getpid()));
    // Not even the one who runs the tests can read a folder as a file.
    fs::create_directories(folder / "preferences");
    {
        // The inner block destroys these preferences before the folder is examined, so a write
        // made at their destruction would be noticed too.
        Platform::Preferences unread(folder / "preferences");
        const Platform::ScopedService<Platform::Preferences> installed(unread);
        openBoard();
        playTurns(1);
        click("ExitButton");
        EXPECT_EQ(dialogText(), Texts::get("Are you sure you want to leave the table ?") + " " +
                                    Texts::get("The game will not be saved: its settings could not be read."));
        // Agreeing to leave without a save still brings the second question, where 1 confirms it.
        answer(0);
        EXPECT_EQ(dialogText(), Texts::get("The game could not be saved: its settings could not be read."));
        answer(1);
        ASSERT_TRUE(waitUntil([&] { return scene().name() == "InitScene"; }));
    }
    EXPECT_TRUE(fs::is_empty(folder / "preferences"));
    fs::remove_all(folder);
}

// A folder that refuses the emptied save of a finished game for a while: the finished game is not offered again.
TEST_F(Leaving, AFinishedGameOnAFolderThatRefusedItsEndIsNeverOfferedToResume) {
    FailingDisk disk;
    start();
    openBoard({{"preboughtLands", "true"}, {"capitalWin", "2600"}});
    ASSERT_TRUE(waitUntil([&] { return canUse(find("RollButtonImage")); }));
    const auto engine = [this] { return controller<QuorbelScene>().engine(); };
    // The engine's phase decides when to stop, not the table on the board, which may learn of the
    // end later.
    player.play([&] { return engine()->phase() == Varlo::Server::Phase::Over; });
    disk.fail(FailingDisk::Fault::ReadOnly);
    press(Key::Escape);
    EXPECT_THAT(dialogText(), Not(HasSubstr("saved")));
    answer(0);
    ASSERT_TRUE(waitUntil([&] { return scene().name() == "InitScene"; }));
    // The disk works again before the button is checked, so a disabled button cannot be put down
    // to a disk that still fails.
    disk.heal();
    click("SoloButton");
    EXPECT_FALSE(canUse(find("ResumeButton")));
    EXPECT_EQ(disk.saved(), "");
}

} // namespace
