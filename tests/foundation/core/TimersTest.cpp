/*
 * Checks VarloTimer, EasyTimer and ThreadSafeList. Most tests install a virtual clock as the
 * service and move it by hand, so each tick is recorded with an exact time in milliseconds. One
 * test uses a real clock and a second thread to let restarts and destruction collide with ticks.
 * EasyTimer's current view and the trace are shared between tests, so the fixture leaves the view
 * and the list test counts only new trace lines.
 */
#include "foundation/core/EasyTimer.h"
#include "foundation/core/ThreadSafeList.h"
#include "foundation/core/Utils.h"
#include "foundation/core/VarloTimer.h"
#include "platform/core/RealClock.h"
#include "platform/core/Service.h"
#include "platform/core/VirtualClock.h"

#include <gmock/gmock.h>

#include <ranges>

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class Timers : public testing::Test {
protected:
    // Runs before the members are destroyed, so the clock is still installed while the view is
    // left.
    ~Timers() override { EasyTimer::leaveView(); }

    Platform::VirtualClock clock;
    Platform::ScopedService<Platform::Clock> installed{clock};
    std::vector<long> ticks;
    const std::function<void()> tick = [this] { ticks.push_back(clock.now().count()); };
};

TEST_F(Timers, AOneShotTicksAFullIntervalAfterTheStartThatArmedIt) {
    VarloTimer timer(100);
    timer.addListener(tick, true);
    // A Start while the timer is armed changes nothing, so the one at 60 does not move the tick
    // from 100. The Start at 1000 would tick at 1100, but Stop and Start at 1060 arm it anew for
    // 1160.
    timer.Start();
    clock.advance(60ms);
    timer.Start();
    clock.advance(940ms);
    timer.Start();
    clock.advance(60ms);
    timer.Stop();
    timer.Start();
    clock.advance(1s);
    EXPECT_THAT(ticks, ElementsAre(100, 1160));
}

TEST_F(Timers, ARepeatingTimerOutlivesAnExceptionAndMayBeDestroyedByItsListener) {
    auto timer = std::make_unique<VarloTimer>(100);
    // The exception at 100 must not end the repetition. At 300 the listener destroys the timer
    // that is calling it, after which no task may remain on the clock.
    const auto listener = [&] {
        tick();
        if (ticks.size() == 1)
            throw std::runtime_error("broken");
        if (ticks.size() == 3)
            timer.reset();
    };
    timer->addListener(listener, false);
    timer->Start();
    clock.advance(1s);
    EXPECT_THAT(ticks, ElementsAre(100, 200, 300));
    EXPECT_EQ(clock.pendingTasks(), 0u);
}

TEST_F(Timers, ATickThatWasTooLateToCancelIsNotDelivered) {
    // Passes tasks on to the installed clock but ignores cancel, so a stopped timer's task still
    // runs. That stands in for a tick already on its way when Stop is called.
    struct UncancellableClock : Platform::Clock {
        Platform::Milliseconds now() const override { return {}; }
        std::chrono::system_clock::time_point date() const override { return {}; }
        TaskID schedule(Platform::Milliseconds delay, std::function<void()> task) override {
            return Platform::clock().schedule(delay, std::move(task));
        }
        void cancel(TaskID) override {}
    } uncancellable;
    VarloTimer timer(100, uncancellable);
    timer.addListener(tick, true);
    timer.Start();
    clock.advance(50ms);
    // The task from the first Start still runs at 100 and must be dropped; the one from the second
    // Start ticks at 50 + 100 = 150.
    timer.Stop();
    timer.Start();
    clock.advance(1s);
    EXPECT_THAT(ticks, ElementsAre(150));
}

TEST_F(Timers, ATimeoutOfAGameThatWasLeftNeverFiresIntoTheNext) {
    // The last argument ties a timeout to the current view. With no view entered, a delay of 0
    // still fires but the one of 10 does not. From 10 on, the delay of 20 is lost with its view,
    // 30 fires at 40 because it is not tied, 40 fires at 50 in the new view, and the last is
    // disposed.
    EasyTimer::SetTimeout(tick, 0, true);
    EasyTimer::SetTimeout(tick, 10, true);
    clock.advance(10ms);
    EasyTimer::enterView();
    EasyTimer::SetTimeout(tick, 20, true);
    EasyTimer::SetTimeout(tick, 30, false);
    EasyTimer::leaveView();
    EasyTimer::enterView();
    EasyTimer::SetTimeout(tick, 40, true);
    EasyTimer::SetTimeout(tick, 50, true).Dispose();
    clock.advance(1s);
    EXPECT_THAT(ticks, ElementsAre(0, 40, 50));
    EXPECT_THAT(Utils::traceTexts(100), testing::EndsWith("EasyTimer wants to call function on old view\n"));
}

// Most telling under the thread sanitizer.
TEST(TimersOnThreads, MayBeRestartedAndDestroyedWhileTheyTick) {
    constexpr int ROUNDS = 50;
    constexpr int TICKS = 5;
    ThreadSafeList<int> firstTicks;
    Platform::RealClock clock(1000);
    for (int round = 0; round < ROUNDS; ++round) {
        // Shared with the listener, so the counter outlives the round if a tick is still running.
        const auto calls = std::make_shared<std::atomic<int>>();
        VarloTimer timer(1, clock);
        const auto listener = [&firstTicks, calls, round] {
            Utils::trace("tick");
            // Only the first TICKS calls of a round are added, however many more come, which makes
            // the total exactly 50 * 5 = 250.
            if (++*calls <= TICKS)
                firstTicks.Add(round);
        };
        timer.addListener(listener, false);
        // Declared after the timer, so it is joined before the timer is destroyed. Its Start
        // follows its Stop, so the timer ends up running and the loop below can finish.
        const std::jthread meddler([&] {
            timer.Stop();
            timer.Start();
        });
        timer.Start();
        while (*calls < TICKS)
            std::this_thread::yield();
    }
    // A call is counted before its Add, so a round may end with an Add still to come; the total is
    // read only once the clock has stopped.
    clock.stop();
    EXPECT_EQ(firstTicks.Count(), std::size_t(ROUNDS * TICKS));
}

TEST(ThreadSafeList, KeepsOrderAndRefusesAFlood) {
    // Splitting at the message gives one piece more than there are messages, hence the drop of
    // one.
    const auto refusalsTraced = [] {
        const std::string trace = Utils::traceTexts(30000);
        return std::ranges::distance(std::views::split(trace, std::string_view("A full queue refuses")) |
                                     std::views::drop(1));
    };
    const auto before = refusalsTraced();
    ThreadSafeList<int> list(2);
    EXPECT_TRUE(list.Add(1) && list.Add(2));
    EXPECT_FALSE(list.Add(3));
    EXPECT_FALSE(list.Add(3));
    // Two refusals in a row leave one trace line; only after an Add succeeds again is the next
    // refusal traced.
    EXPECT_EQ(refusalsTraced(), before + 1);
    EXPECT_EQ(list.TakeFirst(), 1);
    EXPECT_TRUE(list.Add(4));
    EXPECT_THAT(list.snapshot(), ElementsAre(2, 4));
    EXPECT_FALSE(list.Add(5));
    EXPECT_EQ(refusalsTraced(), before + 2);
    list.Clear();
    EXPECT_EQ(list.TakeFirst(), std::nullopt);
}

} // namespace
