/*
 * Checks when clocks run, cancel and release their tasks, and that a random seed repeats its
 * draws. VirtualClock moves only when a test advances it, so its times can be compared exactly,
 * while RealClock runs tasks on other threads and the tests meet them through latches.
 */
#include "LogRecorder.h"
#include "platform/core/Random.h"
#include "platform/core/RealClock.h"
#include "platform/core/VirtualClock.h"

#include <gmock/gmock.h>

#include <latch>
#include <set>

namespace {

using namespace std::chrono_literals;
using namespace Platform;
using testing::ElementsAre;

TEST(VirtualClock, RunsTasksAtTheirTimeAndThenInTheOrderScheduled) {
    VirtualClock clock;
    const auto start = clock.date();
    std::vector<std::string> ran;
    // Builds a task that records its name with the millisecond at which it ran. The nested one is
    // scheduled at 10 for 5 later, hence nested15.
    const auto note = [&](std::string name) {
        return [&, name] { ran.push_back(name + std::to_string(clock.now().count())); };
    };
    clock.schedule(30ms, note("first"));
    clock.schedule(30ms, note("second"));
    clock.schedule(10ms, [&] { clock.schedule(5ms, note("nested")); });
    const auto cancelled = clock.schedule(20ms, note("cancelled"));
    clock.schedule(19ms, [&] { clock.cancel(cancelled); });
    clock.schedule(51ms, note("late"));

    clock.advance(50ms);
    EXPECT_THAT(ran, ElementsAre("nested15", "first30", "second30"));
    EXPECT_EQ(clock.date() - start, 50ms);

    // Jumps straight to the task due at 51, which advance(50ms) left waiting; with no task left it
    // returns false.
    EXPECT_TRUE(clock.runNext());
    EXPECT_EQ(ran.back(), "late51");
    EXPECT_FALSE(clock.runNext());
}

template <class T>
class AnyClock : public testing::Test {};
using Clocks = testing::Types<VirtualClock, RealClock>;
TYPED_TEST_SUITE(AnyClock, Clocks);

TYPED_TEST(AnyClock, WhatATaskHoldsMayCancelOtherTasksAsItGoes) {
    int released = 0;
    {
        TypeParam clock;
        const auto scheduleCanceller = [&] {
            // Dropping the task destroys what it holds, which calls back into the clock in the
            // middle of its own cancel. A clock that still held a plain lock there would deadlock.
            auto held = std::make_shared<Subscription>([&, other = clock.schedule(2h, [] {})] {
                clock.cancel(other);
                ++released;
            });
            return clock.schedule(1h, [held = std::move(held)] {});
        };
        clock.cancel(scheduleCanceller());
        EXPECT_EQ(released, 1);
        // This task is left for the clock's destructor to release, so the second count is checked
        // after the block.
        scheduleCanceller();
    }
    EXPECT_EQ(released, 2);
}

TEST(RealClock, AnEarlierTaskOvertakesAWaitingOneButIsNeverEarly) {
    std::latch done(1);
    Milliseconds ranAt{};
    RealClock clock;
    clock.schedule(1h, [] { ADD_FAILURE() << "an hour early"; });
    // Taken before scheduling, so it can't be later than the task's real due time.
    const Milliseconds due = clock.now() + 5ms;
    clock.schedule(5ms, [&] {
        ranAt = clock.now();
        done.count_down();
    });
    done.wait();
    EXPECT_GE(ranAt, due);
}

TEST(RealClock, OutlivesTasksThatThrowOrBlock) {
    constexpr int FAILURES = 10;
    const LogRecorder exceptions(LogType::Exception);
    // Two tasks and the test itself must arrive before any goes on, so a clock that runs one task
    // at a time would hang here.
    std::latch together(3);
    RealClock clock;
    for (int i = 0; i < FAILURES; ++i)
        clock.schedule(0ms, [] { throw std::runtime_error("broken"); });
    for (int i = 0; i < 2; ++i)
        clock.schedule(0ms, [&] { together.arrive_and_wait(); });
    together.arrive_and_wait();
    clock.stop();
    EXPECT_EQ(exceptions.texts(), std::vector<std::string>(FAILURES, "broken"));
}

TEST(Random, ASeedReplaysItsDrawsAndBothBoundsOccur) {
    Random first(7);
    Random second(7);
    std::set<int> faces;
    for (int i = 0; i < 200; ++i) {
        const int face = first.between(1, 6);
        ASSERT_EQ(face, second.between(1, 6));
        faces.insert(face);
    }
    EXPECT_THAT(faces, ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_EQ(first.Next(0), 0);
}

} // namespace
