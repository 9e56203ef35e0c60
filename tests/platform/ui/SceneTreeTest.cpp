/*
 * Runs a live scene and checks how its nodes, components, routines and tweens behave as frames
 * pass, along with resource names, picture decoding and a fatal Qt message. Most tests share a
 * fixture that starts the game and instantiates one layout, then move the game on with frame() or
 * wait(). Components and routines append words to one shared list, so a single comparison proves
 * both what happened and in which order. Misuse and exceptions are read back through takeFaults().
 */
#include "platform/ui/Resources.h"
#include "platform/ui/Unicode.h"
#include "support/fixture/GameTest.h"

#include <QtGlobal>

#include <csignal>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

namespace {

class SceneTree : public Support::GameTest {
protected:
    void SetUp() override {
        start();
        sampler = scene().instantiate("ThemeSampler");
    }

    Ui::Node sampler;
    // Destroyed before anything the base fixture owns, so a Recorder, whose destructor writes
    // here, has to be gone by then.
    std::vector<std::string> events;
};

struct Recorder final : Ui::Component {
    Recorder(Ui::Node node, std::vector<std::string>& events) : Component(std::move(node)), events(events) {}
    ~Recorder() override { events.push_back("gone"); }
    void start() override { events.push_back("start"); }
    void update() override { events.push_back("update"); }

    std::vector<std::string>& events;
};

// The note is taken by value because the coroutine reads it after its wait, when the caller's
// string may be gone. The list is only pointed to and must outlive the routine.
Ui::Routine noteAfter(double seconds, std::vector<std::string>* events, std::string note) {
    co_await Ui::wait(seconds);
    if (note == "throw")
        throw std::runtime_error("from a routine");
    events->push_back(note);
}

// "begun" is noted before the first wait, so it shows that the routine has started. An exception
// in the first nested routine passes through its co_await and skips the second.
Ui::Routine noteTwice(std::vector<std::string>* events, std::string first) {
    events->push_back("begun");
    co_await noteAfter(1, events, first);
    co_await noteAfter(1, events, "second");
}

TEST_F(SceneTree, FindsThroughUnnamedWrappersAndRepeaters) {
    const Ui::Node row = sampler.find("Rows/Row3");
    EXPECT_EQ(row.path(), "/StageRoot/Scenes/InitScene/ThemeSampler/Rows/Row3");
    EXPECT_THAT(sampler.find("Rows").children(), SizeIs(16));
    EXPECT_FALSE(sampler.tryFind("Rows/Row3/Row4"));

    // The handle turns false and the count drops from 16 to 15 at once, with no frame in between.
    row.destroy();
    EXPECT_FALSE(row);
    EXPECT_THAT(sampler.find("Rows").children(), SizeIs(15));
}

TEST_F(SceneTree, LogsEveryMisuseAndCarriesOn) {
    Ui::Component component(sampler);
    // Leaves two faults: one for the name that was not found, one for setting "visible" on the
    // empty node that find() returned.
    sampler.find("Nothing").hide();
    sampler.set("colour", 3);
    sampler.instantiate("NoSuchLayout");
    component.on(sampler, "clicked", [] {});
    EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("Nothing"), HasSubstr("visible"), HasSubstr("colour"),
                                          HasSubstr("NoSuchLayout"), HasSubstr("clicked")));
}

// Qt ends the process on a fatal message, before the log that holds it could be read.
TEST_F(SceneTree, AFatalMessageOfQtNamesItsCauseOnStandardError) {
    // This style runs the test binary afresh for the dying child instead of only forking, which
    // matters once the process has several threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(qFatal("No scene graph for window %d", 7), "No scene graph for window 7");
}

TEST_F(SceneTree, LabelsKeepChineseAndJapaneseWordsWholeHoweverTheirTextArrives) {
    const std::string title = "サイコロを\u200B振る", next = "马德里";
    const Ui::Node panel = sampler.instantiate("Panel", {{"title", title}});
    const Ui::Node label = panel.find("TitleText");
    EXPECT_EQ(label.text(), Ui::Unicode::keepWordsWhole(title));
    // The title reaches the label through a binding, which a later title still follows.
    panel.set("title", next);
    EXPECT_EQ(label.text(), Ui::Unicode::keepWordsWhole(next));
    panel.set("title", "Buy land");
    EXPECT_EQ(label.text(), "Buy land");

    // What a player types stays as typed.
    const Ui::Node input = sampler.find("Input");
    input.set("text", next);
    EXPECT_EQ(input.text(), next);
}

TEST_F(SceneTree, ComponentsStepWhileShownAndEndWithTheirObject) {
    const Ui::Node button = sampler.find("Button");
    sampler.hide();
    const Recorder& recorder = button.add<Recorder>(events);
    EXPECT_EQ(button.component<Recorder>(), &recorder);
    // With its parent hidden the button gets no update from this frame, so the two updates
    // expected below come from the two frames after show().
    frame();
    sampler.show();
    frame();
    frame();
    sampler.destroy();
    frame();
    EXPECT_THAT(events, ElementsAre("start", "update", "update", "gone"));
}

TEST_F(SceneTree, RoutinesWaitNestAndStop) {
    Ui::Component component(sampler);
    Ui::RoutineHandle routine = component.startRoutine(noteTwice(&events, "first"));
    EXPECT_THAT(events, ElementsAre("begun"));
    // Stops just short of the one-second wait, so that the single frame after it is the one that
    // delivers "first".
    wait(0.98);
    EXPECT_THAT(events, SizeIs(1));
    frame();
    EXPECT_THAT(events, ElementsAre("begun", "first"));
    // Stops the outer routine while it awaits the nested one. Two seconds would be enough for
    // "second" to appear if the nested wait went on.
    routine.stop();
    wait(2);
    EXPECT_THAT(events, SizeIs(2));
    EXPECT_FALSE(routine.isRunning());
}

TEST_F(SceneTree, NothingOutlivesItsComponentEvenWhenItDestroysIt) {
    auto component = std::make_unique<Ui::Component>(sampler);
    component->onClick("Button", [this] { events.push_back("click"); });
    // The callback destroys the component that is running it. The routine below is due at the same
    // second and must end with the component, as must the click handler.
    component->after(1, [&] { component.reset(); });
    component->startRoutine(noteAfter(1, &events, "late"));
    click(sampler.find("Button"));
    wait(2);
    click(sampler.find("Button"));
    EXPECT_THAT(events, ElementsAre("click"));
}

TEST_F(SceneTree, ExceptionsAreLoggedAndTheGameGoesOn) {
    Ui::Component component(sampler);
    component.onClick("Button", [] { throw std::runtime_error("from a handler"); });
    // Throws after one second, so it leaves "begun" but not "second". The other routine, due at
    // three seconds, proves that the game still steps afterwards.
    component.startRoutine(noteTwice(&events, "throw"));
    component.startRoutine(noteAfter(3, &events, "alive"));
    click(sampler.find("Button"));
    wait(4);
    EXPECT_THAT(takeFaults(), ElementsAre("from a handler", "from a routine"));
    EXPECT_THAT(events, ElementsAre("begun", "alive"));
}

struct Interrupter final : Ui::Component {
    using Component::Component;
    void update() override {
        // The exchange lets only the first update raise the signal.
        if (!std::exchange(raised, true))
            std::raise(SIGTERM);
    }
    void onApplicationQuit() override { toldOfTheEnd = true; }

    bool raised = false;
    bool toldOfTheEnd = false;
};

TEST_F(SceneTree, ATerminationEndsTheGameAsClosingItsWindowDoes) {
    Interrupter interrupter(sampler);
    stage().run();
    EXPECT_TRUE(interrupter.toldOfTheEnd);
    struct sigaction afterwards = {};
    sigaction(SIGTERM, nullptr, &afterwards);
    // The default handler must be back once run() returns, or a later SIGTERM would still go to a
    // game loop that has ended.
    EXPECT_EQ(afterwards.sa_handler, SIG_DFL);
}

TEST_F(SceneTree, TweensFollowTheClockAndEndExactly) {
    // The component sits on the scene, not on the sampler or the button, so the second tween is
    // still running when its target is destroyed.
    Ui::Component component(scene());
    component.startRoutine(Ui::tweenTo(sampler, "rotation", 90, 1, Ui::Ease::InQuad));
    component.startRoutine(Ui::tweenTo(sampler.find("Button"), "rotation", 90, 2));
    wait(0.5);
    // Halfway through one second, InQuad gives 0.5 * 0.5 * 90 = 22.5.
    EXPECT_NEAR(sampler.get("rotation").toDouble(), 22.5, 0.01);
    sampler.find("Button").destroy();
    wait(0.6);
    // At 1.1 seconds the tween is past its end and must have set exactly 90, without overshooting.
    EXPECT_EQ(sampler.get("rotation").toDouble(), 90);
}

TEST_F(SceneTree, OutsideNamesCannotLeaveTheirFolder) {
    using namespace Ui::Resources;
    EXPECT_TRUE(exists(nameIn("Images/pawns/", "ball")));
    // Even "flags/EN", which only goes deeper, is refused: an outside name may not contain a
    // separator of either kind.
    for (const char* name : {"../flags/EN", "..", "flags/EN", "flags\\EN"})
        EXPECT_FALSE(exists(nameIn("Images/", name))) << name;
    EXPECT_FALSE(exists("Images/../Langs/EN"));
}

TEST(Pictures, DecodeOnlyPlainImageFormats) {
    const Ui::Picture red = Ui::Picture::filled(8, 4, {255, 0, 0});
    // Scaling 8 by 4 down to 4 by 2 makes (3, 1) the last pixel, so the check below reaches the
    // far corner.
    const Ui::Picture decoded = Ui::Picture::decode(red.scaled(4, 2).encodePNG());
    EXPECT_EQ(decoded.width(), 4);
    EXPECT_EQ(decoded.pixel(3, 1), (Ui::Color{255, 0, 0}));
    EXPECT_FALSE(Ui::Picture::decode(R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"/>)"));
    EXPECT_FALSE(Ui::Picture::decode("\x89PNG garbage"));
}

} // namespace
