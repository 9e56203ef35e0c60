#include "BoardTest.h"
#include "support/player/Pupil.h"

using namespace testing;

namespace {

using TutorialGame = BoardTest;

TEST_F(TutorialGame, LeadsANewcomerThroughEveryLessonWithoutCoveringWhatItPointsAt) {
    std::vector<std::string> lessons;
    const auto onHelp = [&](const Ui::Node& help) {
        lessons.push_back(help.name());
        if (help.name() == "HelpTutorial" || help.name() == "Welcome")
            return;
        const Ui::Rect note = locate(help.find("Note"));
        const auto covers = [&](const Ui::Rect& other) {
            return note.x < other.x + other.width && other.x < note.x + note.width && note.y < other.y + other.height &&
                   other.y < note.y + note.height;
        };
        EXPECT_FALSE(covers(locate(help.get("target").toNode()))) << help.name();
        // What the lesson asks for next stays in sight too: the roll at a turn's start, the lands to buy.
        if (help.name() == "MortgageHelp") {
            EXPECT_TRUE(canUse(find("RollButtonImage")));
            EXPECT_FALSE(covers(locate(find("RollButtonImage")))) << help.name();
        }
        if (help.name() == "TradeOpen") {
            for (const int brownLand : {7, 8, 9})
                EXPECT_FALSE(covers(board().view.screenRectOfPlace(brownLand))) << "the land " << brownLand;
        }
    };
    preferences.setInt("tutorialOffered", 0);
    start();
    wait(1);
    answer(0);
    ASSERT_TRUE(waitUntil([&] { return scene().name() == "QuorbelScene"; }));
    Support::followTutorial(*this, onHelp);
    EXPECT_THAT(lessons,
                ElementsAre("Welcome", "Players", "RollDice", "BuyLand", "TurnOver", "TradeOpen", "HelpTutorial",
                            "TradeOpen2", "HelpTutorial", "BuildPlease", "ClosePointerHelp", "RollDice2"));

    // The other lessons come when they are first needed.
    lessons.clear();
    player.play([&] {
        for (const Ui::Node& help : find("Tutorial").children()) {
            if (help.isEnabled() && std::ranges::count(lessons, help.name()) == 0) {
                wait(1.2);
                onHelp(help);
            }
        }
        return lessons.size() == 3;
    });
    EXPECT_THAT(lessons, UnorderedElementsAre("JailHelp", "MortgageHelp", "AuctionHelp"));
}

// However the selection turned from building to selling, closing it ends the lesson.
TEST_F(TutorialGame, ClosingASaleAfterTheLastHouseAlsoEndsTheBuildingLesson) {
    struct AtLastHouse {};
    preferences.setInt("tutorialOffered", 0);
    start();
    wait(1);
    answer(0);
    ASSERT_TRUE(waitUntil([&] { return scene().name() == "QuorbelScene"; }));
    EXPECT_THROW(Support::followTutorial(*this,
                                         [](const Ui::Node& help) {
                                             if (help.name() == "ClosePointerHelp")
                                                 throw AtLastHouse();
                                         }),
                 AtLastHouse);
    board().selection.open(LandSelection::Mode::Sell);
    click("SelectionPanel/CloseImage");
    wait(1);
    EXPECT_TRUE(find("RollButtonImage").isShown());
    EXPECT_TRUE(find("Tutorial/RollDice2"));
}

} // namespace
