/*
 * Plays pass-and-play games through the screens, with people and robots sharing one device. The
 * first test runs whole games for several seatings, with a save and a resume in the middle, and
 * checks that the engine refused no request and that each person came to roll. The others look at
 * the moment when the device changes hands, when a dialog and the hand-over card have to be usable
 * side by side.
 */
#include "foundation/dialogs/PopupManager.h"
#include "support/fixture/GameTest.h"
#include "support/player/ScriptedPlayer.h"

#include <set>

using namespace testing;

namespace {

// The players include the robots: {8, 3, false} seats five people and three robots.
struct Seating {
    int players, robots;
    bool inTeams;
};

class PassAndPlayGame : public Support::GameTest, public WithParamInterface<Seating> {};

TEST_P(PassAndPlayGame, RunsToTheEndThroughASaveWithEachRequestFromTheRightSeat) {
    const auto [players, robots, inTeams] = GetParam();
    frameLength = std::chrono::milliseconds(100);
    start();
    click("PassNPlayButton");
    if (inTeams)
        click("TeamsTabBtn");
    // The teams slider counts the members of one team, so four players in teams set it to 2.
    slide(find(inTeams ? "TeamsSlider/Slider" : "PlayersSlider/Slider"), inTeams ? players / 2 : players);
    if (robots > 0)
        slide(find("RobotsNumSlider/Slider"), robots);
    click("PreboughtImprovedToggle");
    choose(find("WinRentalsComboBox"), 4);
    click("StartButton");

    // The engine refuses a request from the wrong seat with code 1.
    std::vector<std::string> refusals;
    // The refusals are gathered from the log and judged at the end, so the subscription has to
    // last through both halves of the game.
    const auto listening = Platform::onLog([&](const Platform::LogEvent& event) {
        if (event.text.find(R"(data: {"errorCode":1,)") != std::string::npos)
            refusals.emplace_back(event.text);
    });
    std::set<int> rollers;
    Support::ScriptedPlayer player(*this, players);
    // Notes who holds the table at each roll. The set drops repeats, so eight players with three
    // robots must leave five IDs in it.
    player.beforePress = [&](const Ui::Node& control) {
        if (control.name() == "RollButtonImage")
            rollers.insert(controller<QuorbelScene>().parts().table.me().playerID);
    };
    // The first half ends once there has been a bid and a sixth press of the roll button, so the
    // save is taken in the middle of a game.
    player.play([&] { return player.pressed["BidButton"] > 0 && player.pressed["RollButtonImage"] > 5; });
    press(Key::Escape);
    answer(0);
    ASSERT_TRUE(waitUntil([&] { return scene().name() == "InitScene"; }));
    click("PassNPlayButton");
    click("ResumeButton");
    player.play();

    EXPECT_THAT(refusals, IsEmpty());
    EXPECT_THAT(rollers, SizeIs(players - robots));
    EXPECT_GT(player.pressed["OKButton"], players);
    EXPECT_GT(player.pressed["AcceptButton"] + player.pressed["RejectButton"], 0);
}

INSTANTIATE_TEST_SUITE_P(Tables, PassAndPlayGame,
                         Values(Seating{2, 0, false}, Seating{8, 3, false}, Seating{4, 0, true}));

using PassAndPlay = Support::GameTest;

// The refusal is told to the offerer, who is about to take the device: beside the name of the one who takes it.
TEST_F(PassAndPlay, ADeniedOfferIsToldBesideTheHandOverAndCoversNoNameOfIt) {
    using namespace FireSocket::Packets;
    open("QuorbelScene", {{"isSinglePlayer", "true"}, {"numPlayers", "2"}, {"startMoney", "1500"}});
    const Ui::Node handOver = find("PassToPlayerPanel"), holder = find("PassToPlayerPanel/Holder");
    ASSERT_TRUE(waitUntil([&] { return canUse(handOver.find("OKButton")); }));
    click(handOver.find("OKButton"));
    ASSERT_TRUE(waitUntil([&] { return canUse(find("RollButtonImage")); }));
    auto& scene = controller<QuorbelScene>();
    // Noted before the offer, as me() changes with whoever holds the device.
    const int offerer = scene.parts().table.me().playerID;
    const auto offered =
        std::ranges::find_if(scene.parts().table.players, [&](const auto& seat) { return seat->playerID != offerer; });
    scene.parts().sendGame(TradeOfferRequestCmd((*offered)->playerID, 100, 0, {}, {}));
    ASSERT_TRUE(waitUntil([&] { return canUse(handOver.find("OKButton")); }));
    click(handOver.find("OKButton"));
    ASSERT_TRUE(waitUntil([&] { return canUse(find("TradePanel/RejectButton")); }));
    click("TradePanel/RejectButton");

    // Both have to be there at once: the hand-over waits for its button while the dialog tells of
    // the refusal.
    ASSERT_TRUE(waitUntil([&] { return canUse(handOver.find("OKButton")) && !dialogText().empty(); }));
    EXPECT_EQ(dialogText(), (*offered)->username + " denied your offer");
    EXPECT_EQ(holder.get("text").toString(), scene.parts().table.getPlayerByID(offerer)->username);
    EXPECT_FALSE(locate(holder).intersects(locate(PopupManager::instance().find("PopupPanel/Box"))));
    // The device is taken over with the dialog still open, which shows that the dialog does not
    // block the card.
    click(handOver.find("OKButton"));
    EXPECT_FALSE(handOver.isShown());
    answer(0);
    EXPECT_EQ(dialogText(), "");
}

// Asked whether to leave during a hand-over, the player reads the question and both answers inside the window, beside
// the card, which stays clear for the one who takes the device, on a small screen as on a large one.
TEST_F(PassAndPlay, TheLeaveQuestionDuringAHandOverLiesInTheWindowBesideTheCard) {
    start();
    click("PassNPlayButton");
    slide(find("PlayersSlider/Slider"), 3);
    click("StartButton");
    const Ui::Node card = find("PassToPlayerPanel/Card");
    ASSERT_TRUE(waitUntil([&] { return canUse(find("PassToPlayerPanel/OKButton")); }));
    // The same hand-over stays open through the three sizes, since the question is answered with
    // staying each time.
    for (const auto& [width, height] : {std::pair{800, 480}, {1280, 720}, {1920, 1080}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        resize(width, height);
        press(Key::Escape);
        ASSERT_THAT(dialogText(), Not(IsEmpty()));
        // Until it has popped in.
        wait(0.5);
        const Ui::Node box = PopupManager::instance().find("PopupPanel/Box");
        // The card is measured again for each size, as resizing may move it.
        const Ui::Rect window{0, 0, double(width), double(height)}, beside = locate(card);
        for (const Ui::Node& part : {box, box.find("Button0"), box.find("Button1")}) {
            const Ui::Rect shown = locate(part);
            // The far corner is taken one pixel inside the edge: a box 800 wide that starts at 0
            // has its last pixel at 799.
            EXPECT_TRUE(window.contains({shown.x, shown.y}) &&
                        window.contains({shown.x + shown.width - 1, shown.y + shown.height - 1}))
                << part.name() << " at " << shown.x << "," << shown.y << " " << shown.width << "x" << shown.height;
            EXPECT_FALSE(shown.intersects(beside)) << part.name();
        }
        // Both rectangles come from screenRect() and not from locate() as those above, so they are
        // compared only with each other.
        const Ui::Rect message = box.find("Message").screenRect(), inBox = box.screenRect();
        EXPECT_TRUE(inBox.contains({message.x, message.y}) &&
                    inBox.contains({message.x + message.width - 1, message.y + message.height - 1}));
        for (const char* answer : {"Button0/Text", "Button1/Text"})
            EXPECT_FALSE(box.find(answer).get("truncated").toBool()) << answer;
        click(box.find("Button1"));
        EXPECT_EQ(dialogText(), "");
        EXPECT_EQ(scene().name(), "QuorbelScene");
    }
}

} // namespace
