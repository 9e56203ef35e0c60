#include "BoardTest.h"

using namespace testing;

namespace {

class Saving : public BoardTest {
protected:
    /// What the player can see of the game.
    std::string picture() {
        std::string text;
        for (const int id : {9, -1, -2}) {
            const auto seat = board().table.getPlayerByID(id);
            text += seat->username + " $" + std::to_string(board().seats.panelOf(*seat).get("money").toInt()) + " on " +
                    std::to_string(board().view.pawns.placeOf(seat->playerID).value_or(-1)) + '\n';
        }
        for (int place = 0; place < board().table.board.size(); ++place) {
            const Tiles::Look look = board().view.tiles.lookOf(place);
            text += look.ownerPicture + std::to_string(look.numHouses) + "-H"[look.hasHotel] + "-M"[look.mortgaged];
        }
        return text;
    }

    void resume() {
        click("SoloButton");
        click("ResumeButton");
    }
};

TEST_F(Saving, LeavingAndResumingGivesTheSameGameOnItsOwnBoard) {
    start();
    ModelLocator::getInstance().gameType = "DeepBoard";
    openBoard({{"preboughtLands", "true"}});
    playTurns(8);
    wait(3);
    const std::string before = picture();
    click("ExitButton");
    EXPECT_THAT(dialogText(), HasSubstr("will be saved"));
    answer(0);
    ASSERT_TRUE(waitUntil([&] { return scene().name() == "InitScene"; }));

    ModelLocator::getInstance().gameType = "regular";
    resume();
    ASSERT_TRUE(waitUntil([&] { return canUse(find("RollButtonImage")); }));
    EXPECT_EQ(picture(), before);
    playTurns(3);
}

TEST_F(Saving, AnEarlierSaveOutlivesAnUnstartedGameAndTheTutorialButNotAClosedWindow) {
    preferences.setString("savedGame1", "the earlier game");
    openBoard();
    click("ExitButton");
    ASSERT_TRUE(waitUntil([&] { return scene().name() == "InitScene"; }));
    openBoard({{"tutorialMode", "true"}});
    wait(3);
    open("InitScene");
    EXPECT_EQ(preferences.getString("savedGame1"), "the earlier game");

    openBoard();
    playTurns(1);
    stage().quit();
    EXPECT_THAT(Varlo::Server::GameState::read(preferences.getString("savedGame1")).players, SizeIs(3));
}

// A target is reached while the final table is still on its way to the board: the game is over all the same.
TEST_F(Saving, AGameWonOnATargetCannotBeResumedThoughItWasLeftBeforeItsTableShowed) {
    start();
    openBoard({{"preboughtLands", "true"}, {"capitalWin", "2600"}});
    ASSERT_TRUE(waitUntil([&] { return canUse(find("RollButtonImage")); }));
    const auto engine = [this] { return controller<QuorbelScene>().engine(); };
    preferences.setString("savedGame1", engine()->save());
    player.play([&] { return engine()->phase() == Varlo::Server::Phase::Over; });
    ASSERT_FALSE(board().table.gameOver);
    press(Key::Escape);
    answer(0);
    ASSERT_TRUE(waitUntil([&] { return scene().name() == "InitScene"; }));
    EXPECT_EQ(preferences.getString("savedGame1"), "");
}

// One text that cannot be read, and others that can but hold a game that cannot go on: nobody could answer for a
// second person of a solo game, and nobody could have set such a name.
TEST_F(Saving, ACorruptSaveIsReportedAndKept) {
    start();
    const std::string longName(200'000, 'x');
    for (const std::string& text :
         {std::string(R"({"players":[{"id":9)"), std::string(R"({"players":[],"mapName":"regular"})"),
          std::string(R"({"players":[{"id":9},{"id":10},{"id":-1}],"places":[-1,10,9],"currentPlayerID":10})"),
          R"({"players":[{"id":9,"nickname":")" + longName + R"("},{"id":-1}],"places":[-1,9],"currentPlayerID":9})"}) {
        preferences.setString("savedGame1", text);
        resume();
        EXPECT_EQ(dialogText(), "Saved game is corrupt") << text;
        answer(0);
        ASSERT_TRUE(waitUntil([&] { return scene().name() == "InitScene"; }));
        EXPECT_EQ(preferences.getString("savedGame1"), text);
    }
}

} // namespace
