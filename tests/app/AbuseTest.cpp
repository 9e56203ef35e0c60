/*
 * Throws bursts of random clicks, drags, key presses, waits and window resizes at one scene after
 * another, and checks after each burst that the main menu can still be reached and that no fault
 * was recorded. A burst opens its scene, lets doAnything act a hundred times and then leaves the
 * way back to findsTheMenu. Choices are drawn from one seeded generator, which goes on from burst
 * to burst, so what a late burst does depends on the draws before it.
 */
#include "support/online/OnlineTest.h"
#include "support/web/AccountService.h"

using namespace testing;

namespace {

// VARLO_TEST_ACTIONS and VARLO_TEST_SEED make a longer run, or another one.
int setting(const char* name, int usual) {
    // Text that is no number counts as 0, because atoi gives 0 for it; as the number of actions
    // that means no burst at all.
    const char* text = std::getenv(name);
    return text ? std::atoi(text) : usual;
}

class Abuse : public Support::OnlineTest {
protected:
    void collectLeaves(const Ui::Node& node, std::vector<Ui::Node>& leaves) {
        for (const Ui::Node& child : node.children()) {
            // Skipping a node here skips its whole subtree, so nothing inside World or BoardCanvas
            // is collected.
            if (!canUse(child) || child.name() == "World" || child.name() == "BoardCanvas")
                continue;
            if (child.name().ends_with("Button") || child.name().ends_with("Image"))
                leaves.push_back(child);
            // A match is searched further too, so an image inside a button is a target beside the
            // button itself.
            collectLeaves(child, leaves);
        }
    }

    void doAnything() {
        const Ui::Vec2 size = stage().windowSize();
        const auto anywhere = [&] { return Ui::Vec2{double(dice.Next(int(size.x))), double(dice.Next(int(size.y)))}; };
        // Out of 200 draws, 90 go to a control, 70 to a click anywhere, 10 to a drag, 15 to a key,
        // 14 to a wait and 1 to a resize. A draw below 90 that finds no control falls through to
        // the click anywhere, since it is also below 160.
        const int kind = dice.Next(200);
        std::vector<Ui::Node> controls;
        if (kind < 90)
            collectLeaves(scene(), controls);
        if (!controls.empty())
            clickAt(locate(controls[dice.Next(int(controls.size()))]).center());
        else if (kind < 160)
            clickAt(anywhere());
        else if (kind < 170)
            drag(anywhere(), anywhere());
        else if (kind < 185)
            press(Key(dice.Next(int(Key::Down) + 1)));
        else if (kind < 199)
            wait(dice.Next(5));
        else
            stage().setWindow(dice.between(800, 1600), dice.between(480, 1000), false);
    }

    bool findsTheMenu() {
        // Each try is one step and a wait of 0.3, so 60 tries allow about 18 seconds. In a dialog,
        // two tries of three take the first button and the third takes the last, so a dialog whose
        // first button leads in a circle is still left.
        for (int tries = 0; tries < 60 && scene().name() != "InitScene"; ++tries) {
            // Escape only closes panels in the waiting room.
            if (dialogText().empty() && scene().name() == "WaitingOpenScene" && tries % 2 == 1)
                clickAt(locate(find("ExitButton")).center());
            else if (dialogText().empty())
                press(Key::Escape);
            else
                click(find("PopupPanel/Buttons")
                          .children()
                          .at(tries % 3 == 2 ? find("PopupPanel/Buttons").children().size() - 1 : 0));
            wait(0.3);
        }
        return scene().name() == "InitScene";
    }

    Platform::Random dice{std::uint64_t(setting("VARLO_TEST_SEED", 1))};
    Support::AccountService accounts{web};
};

TEST_F(Abuse, RandomInputBreaksNothingAndTheMenuCanAlwaysBeReached) {
    constexpr int BURST = 100;
    const std::array starts{"InitScene",        "SoloScene",        "PassToPlayScene",   "BluetoothScene",
                            "RulesScene",       "OnlineScene",      "RegisterScene",     "QuorbelScene",
                            "LoggedLobbyScene", "FriendsGameScene", "DesktopRoomsScene", "CreateRoomScene",
                            "ProfileScene"};
    // Index 8 is LoggedLobbyScene; it and the scenes after it are opened after logIn. A scene
    // added to the list before it must move this number.
    constexpr std::size_t FIRST_ONLINE = 8;
    frameLength = std::chrono::milliseconds(100);
    start();
    // The usual 2600 actions make 26 bursts, which is two rounds of the 13 scenes.
    for (std::size_t burst = 0; int(burst) * BURST < setting("VARLO_TEST_ACTIONS", 2600); ++burst) {
        const std::size_t index = burst % starts.size();
        if (index >= FIRST_ONLINE)
            logIn();
        if (starts[index] == std::string("QuorbelScene"))
            open(starts[index],
                 {{"isSinglePlayer", "true"}, {"isRobots", "true"}, {"numPlayers", "2"}, {"startMoney", "1500"}});
        else
            open(starts[index]);
        for (int action = 0; action < BURST; ++action)
            doAnything();
        ASSERT_TRUE(findsTheMenu()) << "stuck in " << scene().name() << " after burst " << burst;
        // Asked after the way back to the menu, so faults raised while leaving the scene count as
        // well.
        ASSERT_THAT(takeFaults(), IsEmpty()) << "in burst " << burst;
    }
}

} // namespace
