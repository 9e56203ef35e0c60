/*
 * Works the widgets and dialogs as a player would, with clicks, drags and keys on a sampler panel
 * that is opened before each test. Dialog callbacks write their name and button into a shared list
 * of answers, so one comparison shows which were called, with what and in which order. Time moves
 * by wait and by frames, which makes blinking, count-downs and slow services repeatable.
 */
#include "foundation/CoarseLocation.h"
#include "foundation/Mailboxes.h"
#include "foundation/SoundUtils.h"
#include "foundation/core/Utils.h"
#include "foundation/dialogs/PopupManager.h"
#include "foundation/widgets/Blink.h"
#include "foundation/widgets/ListRows.h"
#include "support/fixture/GameTest.h"

using namespace testing;

namespace {

class Controls : public Support::GameTest {
protected:
    void SetUp() override {
        start();
        sampler = popups().ShowModalPanel("ThemeSampler");
        wait(0.3);
    }

    static PopupManager& popups() { return PopupManager::instance(); }
    // Gives a callback that notes its name and the button, so "second" answered with button 2
    // leaves "second2". The name is captured by value, as the dialog calls back after this has
    // returned.
    PopupManager::Callback noting(const std::string& name) {
        return [this, name](int button) { answers.push_back(name + std::to_string(button)); };
    }

    Ui::Node sampler;
    std::vector<std::string> answers;
};

// The first dialog is replaced without being answered, so it leaves nothing in the list. The third
// is opened from inside the second's callback and must survive the closing of the second.
TEST_F(Controls, ANewDialogReplacesTheOldAndACallbackMayOpenTheNext) {
    popups().ShowPopup("first", noting("first"));
    popups().ShowPopup("second", {"a", "b", "c"}, [this](int button) {
        noting("second")(button);
        popups().ShowPopup("third", noting("third"));
    });
    answer(2);
    EXPECT_EQ(dialogText(), "third");
    press(Key::Enter);
    EXPECT_EQ(dialogText(), "");
    EXPECT_THAT(answers, ElementsAre("second2", "third0"));
}

TEST_F(Controls, ADialogShieldsWhatLiesBelowFromPointerAndKeys) {
    Ui::Component listener(sampler);
    listener.onClick("Button", [this] { answers.push_back("below"); });
    popups().ShowPopup("stop", {"a", "b"}, noting("dialog"));
    // The click goes to where the button lies, under the dialog. Had it passed through, "below"
    // would be in the list.
    click(sampler.find("Button"));
    for (int i = 0; i < 3; ++i)
        press(Key::Tab);
    // Three Tabs between two buttons end on the second one, as the focus goes round within the
    // dialog. If it could leave, Space would press something else.
    press(Key::Space);
    EXPECT_THAT(answers, ElementsAre("dialog1"));
}

// Escape answers a notice, and makes no choice for the player.
TEST_F(Controls, EscapeAnswersADialogOfOneButtonOnly) {
    popups().ShowPopup("choose", {"a", "b"}, noting("choice"));
    press(Key::Escape);
    EXPECT_EQ(dialogText(), "choose");
    // This replaces the open question, which gets no answer, so that the next Escape meets a
    // dialog of one button.
    popups().ShowPopup("note", noting("note"));
    press(Key::Escape);
    EXPECT_EQ(dialogText(), "");
    // The Escape is used up by the notice and does not close the panel below as well.
    EXPECT_TRUE(sampler.isShown());
    EXPECT_THAT(answers, ElementsAre("note0"));
}

TEST_F(Controls, InputDialogsGiveWhatWasTyped) {
    popups().ShowInputPopup("name?", "hint", "old", {"a", "b"},
                            [this](const std::string& text, int button) { noting(text)(button); });
    // The typed text takes the place of "old" and is not added to it. The letter beyond ASCII
    // shows that the text comes back whole as UTF-8.
    type(popups().find("InputField"), "Zoë");
    answer(1);
    EXPECT_THAT(answers, ElementsAre("Zoë1"));
}

TEST_F(Controls, OutsideTextCannotStyleADialog) {
    // Plain text is escaped, and so is the text given to colored. Its font tag is the single piece
    // of markup that stays, with 255, 128 and 0 written as FF8000.
    popups().ShowPopup("<img src='x'>&" + Ui::Markup::colored({255, 128, 0}, "<color=highlight>"));
    EXPECT_EQ(popups().find("Message").get("markup").toString(),
              "&lt;img src='x'&gt;&amp;<font color=\"#FF8000\">&lt;color=highlight&gt;</font>");
}

TEST_F(Controls, SlidersSnapWithinTheirRange) {
    const Ui::Node slider = sampler.find("Slider");
    // The steps are 500 apart and the nearest one wins: 2200 is 200 from 2000 but 300 from 2500,
    // while 2300 is nearer to 2500.
    for (const auto& [dropped, snapped] : {std::pair(2200, 2000), {2300, 2500}, {1100, 1000}}) {
        slide(slider, dropped);
        EXPECT_EQ(slider.get("value").toDouble(), snapped);
    }
    // The last drop left the slider at 1000. A tap on the handle sends it to the other end, and a
    // second tap brings it back.
    for (const char* afterTap : {"$3000", "$1000"}) {
        click(slider.find("Handle"));
        wait(0.2);
        EXPECT_EQ(sampler.find("SliderLabel").text(), afterTap);
    }
}

TEST_F(Controls, SwitchesFlipByTapOrDrag) {
    const Ui::Node toggle = sampler.find("Toggle");
    click(toggle);
    EXPECT_TRUE(toggle.get("checked").toBool());
    const Ui::Rect area = locate(toggle);
    // The drag runs from near the right edge, where the switch is on, to near the left one.
    drag({area.x + area.width - 10, area.center().y}, {area.x + 5, area.center().y});
    EXPECT_FALSE(toggle.get("checked").toBool());
}

TEST_F(Controls, EscapeClosesAnOpenListBeforeItLeavesTheScreen) {
    choose(sampler.find("Combo"), 2);
    EXPECT_EQ(sampler.find("Combo").text(), "palm");
    click(sampler.find("Combo"));
    // Escape goes to the innermost thing that is open: first the list, and with that closed the
    // next one quits.
    press(Key::Escape);
    EXPECT_FALSE(sampler.find("Combo").get("open").toBool());
    EXPECT_FALSE(stage().hasQuit());
    press(Key::Escape);
    EXPECT_TRUE(stage().hasQuit());
}

TEST_F(Controls, BlinkingEndsHiddenAfterItsDuration) {
    const Ui::Node mark = sampler.find("Avatar");
    mark.add<Blink>(Blink::Settings{.duration = 2}).StartBlink();
    std::string seen;
    // The samples fall at 0, 0.48, 0.96 and so on to 2.88 s. Blinking ends at 2 s; had it gone on,
    // the seventh sample would be shown again, not hidden.
    for (int i = 0; i < 7; ++i) {
        seen += mark.isShown() ? '#' : '.';
        wait(0.48);
    }
    EXPECT_EQ(seen, "#.#.#..");
}

TEST_F(Controls, TournamentRowsCountDownToZero) {
    // 3726 s are 1 h, 2 min and 6 s; the first second is counted off at once, hence 01:02:05.
    sampler.add<TourMono>().updateTimeRemaining(3726);
    EXPECT_THAT(sampler.find("TourStartsText").text(), EndsWith("01:02:05"));
    // Frames of 0.7 s do not divide a second evenly, so the time must be carried over between
    // them. The wait goes a few seconds past the end to show that the text stops at zero.
    frameLength = std::chrono::milliseconds(700);
    wait(3730);
    EXPECT_THAT(sampler.find("TourStartsText").text(), EndsWith("00:00:00"));
}

TEST_F(Controls, FriendRowsTickTheFreeAndWatchOneRoomAtATime) {
    std::vector<std::shared_ptr<GameFriend>> friends;
    const auto rows = sampler.find("Rows").children();
    for (const int online : {GameFriend::FREE, GameFriend::PLAYING, GameFriend::PLAYING, GameFriend::OFFLINE}) {
        const int index = static_cast<int>(friends.size());
        // The room numbers are 10 to 13 by row. Both players in a game are clicked in turn, and
        // the later click takes the watch from room 11 to room 12.
        friends.push_back(std::make_shared<GameFriend>(GameFriend{.online = online, .roomID = 10 + index}));
        rows[index].add<ScrollableItemClick>(friends.back());
        click(rows[index]);
    }
    EXPECT_TRUE(friends[0]->selected);
    EXPECT_FALSE(rows[1].find("WatchImage").isShown());
    EXPECT_EQ(FriendsMailbox::SELECTED_WATCH_PLAYER_ROOM, 12);
    EXPECT_FALSE(friends[3]->selected || friends[3]->watchSelected);

    const Ui::Vec2 middle = locate(rows[2]).center();
    // A drag that begins on a row scrolls the list and is no tap, so the watched row stays as it
    // was.
    drag(middle, {middle.x, middle.y - 60});
    EXPECT_TRUE(friends[2]->watchSelected);
}

TEST_F(Controls, MusicThatWasTurnedOffStaysOff) {
    SoundUtils& sounds = SoundUtils::instance();
    sounds.playMusic(SoundUtils::MUSIC);
    sounds.deactivate();
    // This sound is asked for while sounds are off and must not be played later either: the list
    // at the end holds the building sound alone.
    sounds.playSound(SoundUtils::MOVE);
    EXPECT_EQ(audio.musicVolume, 0);
    sounds.activate();
    EXPECT_EQ(audio.musicVolume, 0.3);

    // From here the music is off by choice. Going to the background and back must not restore it,
    // while other sounds do play again.
    sounds.muteMusic(sounds.hasMusic());
    sounds.deactivate();
    sounds.activate();
    sounds.playSound(SoundUtils::BUILD);
    EXPECT_EQ(audio.musicVolume, 0);
    EXPECT_THAT(audio.played, ElementsAre("Sounds/build"));

    open("InitScene");
    EXPECT_EQ(audio.music, "");
}

TEST_F(Controls, TheLocationIsTracedOncePerRun) {
    struct SlowLocation final : Ui::Location {
        bool isEnabledByUser() const override { return true; }
        void start(double, double) override { ++starts; }
        Status status() const override { return Ui::frameTime() < 5 ? Status::Initializing : Status::Running; }
        Fix lastFix() const override { return {.latitude = 1.5, .longitude = 2.5}; }
        int starts = 0;
    } location;
    // Installed after the location is built, so it is taken out before the location is destroyed.
    const Platform::ScopedService<Ui::Location> installed(location);
    stage().persistent().startRoutine(CoarseLocation::GetLocation());
    // The second routine begins while the first still waits for the service, which reports that it
    // runs from 5 s on. It must not start the service again.
    stage().persistent().startRoutine(CoarseLocation::GetLocation());
    wait(7);
    EXPECT_EQ(location.starts, 1);
    EXPECT_THAT(Utils::traceTexts(200), HasSubstr("[LOCATION] Location: 1.500000 2.500000 "));
}

} // namespace
