#include "BoardTest.h"
#include "foundation/dialogs/PopupManager.h"

using namespace testing;

namespace {

constexpr int ME = 9;

class Leaving : public BoardTest {
protected:
    int turn() { return board().table.currentPlayerID; }
    void playUntilARobotsTurn() {
        player.play([&] { return turn() != 0 && turn() != ME; });
    }
    [[nodiscard]] bool waitForTheNextTurn() {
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

} // namespace
