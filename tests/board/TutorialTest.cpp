/*
 * Walks a newcomer through the tutorial and checks where each help puts its note and pointer on
 * the screen. The guided part is driven by Support::followTutorial, which hands each help to a
 * callback. The later lessons turn up during ordinary play and are passed to the same callback by
 * hand. A second test leaves the guided part early by throwing from the callback and then ends the
 * building lesson another way.
 */
#include "BoardTest.h"
#include "support/player/Pupil.h"

using namespace testing;

namespace {

using TutorialGame = BoardTest;

TEST_F(TutorialGame, LeadsANewcomerThroughEveryLessonWithoutCoveringWhatItPointsAt) {
    std::vector<std::string> lessons;
    const auto onHelp = [&](const Ui::Node& help) {
        // The name is recorded before the early return, so helps without a target still count in
        // the expected order.
        lessons.push_back(help.name());
        if (help.name() == "HelpTutorial" || help.name() == "Welcome")
            return;
        const auto overlap = [](const Ui::Rect& one, const Ui::Rect& other) {
            // The comparisons are strict, so rectangles that merely share an edge do not overlap:
            // one from 0 to 10 and one starting at 10 are apart.
            return one.x < other.x + other.width && other.x < one.x + one.width && one.y < other.y + other.height &&
                   other.y < one.y + one.height;
        };
        const Ui::Rect note = locate(help.find("Note"));
        const auto covers = [&](const Ui::Rect& other) { return overlap(note, other); };
        const Ui::Node target = help.get("target").toNode();
        EXPECT_FALSE(covers(locate(target))) << help.name();
        // The pointer touches what the note names, and no other button of the column beside the board.
        const Ui::Rect pointer = locate(help.find("Pointer"));
        EXPECT_TRUE(overlap(pointer, locate(target))) << help.name();
        for (const char* button : {"BuildButton", "SellButton", "MortgageButton", "RedeemButton", "TradeButton"}) {
            // The lesson's own target is left out, since the pointer has to touch it, and so are
            // buttons that are not shown.
            if (const Ui::Node other = find(button); other != target && other.isShown()) {
                EXPECT_FALSE(overlap(pointer, locate(other))) << help.name() << " points at " << button;
            }
        }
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
            // onHelp adds the name to lessons, so a help that stays open is checked once, and the
            // third new name ends the play.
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
    // A type of its own, so that EXPECT_THROW accepts nothing but the deliberate stop at
    // ClosePointerHelp.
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
    // The selection is switched to selling while the building lesson is still open; closing it
    // must lead on to RollDice2 all the same.
    board().selection.open(LandSelection::Mode::Sell);
    click("SelectionPanel/CloseImage");
    wait(1);
    EXPECT_TRUE(find("RollButtonImage").isShown());
    EXPECT_TRUE(find("Tutorial/RollDice2"));
}

} // namespace
