/*
 * Plays whole games to their end, first with simulated players under fixed seeds and then with an
 * engine on the threads of a real clock. The simulated cases pass options to Sim::simulate() and
 * judge the totals it returns. The threaded ones share a ThreadedGame, which receives and counts
 * the engine's commands while the test's own thread calls into the engine.
 */
#include "engine/SinglePlayerController.h"
#include "platform/core/RealClock.h"
#include "player/ScriptedPlayer.h"
#include "sim/core/Simulator.h"

#include <gmock/gmock.h>

#include <future>
#include <sstream>

namespace {

using namespace Varlo::Server;
using namespace FireSocket::Packets;

TEST(Simulation, GamesEndWithoutAStallOrAViolation) {
    for (const Sim::Options& options : {Sim::Options{.games = 20}, Sim::Options{.games = 150, .mixed = true},
                                        Sim::Options{.games = 40, .seed = 1000, .mixed = true, .hostile = true}}) {
        const Sim::Totals totals = Sim::simulate(options);
        EXPECT_THAT(totals.failures, testing::IsEmpty());
        // Some games may stay unfinished as long as none is reported as a failure. The division is
        // whole: of 20, 150 and 40 games, more than 15, 112 and 30 have to finish.
        EXPECT_GT(totals.finished, options.games * 3 / 4);
    }
}

// Each once stalled: an offer went to a player who then lost the device to the bidding.
TEST(Simulation, TheHostileReplaysEndWithoutAStall) {
    // A seed stands for one certain game only while the numbers are drawn in the same order, so a
    // change in how players draw turns these into other games.
    for (const std::uint64_t seed : {1526559, 1500381, 1501165, 1504771, 1506975, 1519819, 1522638, 1524064, 1533415,
                                     1537564, 1593495, 1623790, 11009661, 17017812}) {
        const Sim::Totals totals = Sim::simulate({.seed = seed, .mixed = true, .hostile = true});
        EXPECT_THAT(totals.failures, testing::IsEmpty()) << seed;
        EXPECT_EQ(totals.finished, 1) << seed;
    }
}

// Each was left while a spin or a shot that ended it was on the screen: leaving lets it take effect, and leaves no
// save.
TEST(Simulation, GamesThatLeavingEndsAreOver) {
    for (const std::uint64_t seed : {500000108, 520013975, 560019405}) {
        const Sim::Totals totals = Sim::simulate({.seed = seed, .mixed = true, .hostile = true});
        EXPECT_THAT(totals.failures, testing::IsEmpty()) << seed;
        EXPECT_EQ(totals.finished, 1) << seed;
    }
}

TEST(Simulation, ASeedGivesOneTranscript) {
    const auto transcript = [](std::uint64_t seed) {
        std::ostringstream lines;
        Sim::simulate({.games = 2, .seed = seed, .mixed = true, .hostile = true, .transcript = &lines});
        return lines.str();
    };
    const std::string first = transcript(7);
    // Pins the start of the first line, so that two empty transcripts cannot pass for equal ones.
    EXPECT_TRUE(first.starts_with(R"({"game":0,"name":"players_info","message":{"errorCode":0,)"));
    // Compared inside EXPECT_TRUE, which keeps a failure from printing both long transcripts.
    EXPECT_TRUE(transcript(7) == first);
    EXPECT_FALSE(transcript(8) == first);
}

/// A person and three robots on the threads of a real clock, 5000 times faster than life.
struct ThreadedGame : CommandSink {
    // The body runs before any member is destroyed, so the clock is stopped while the engine and
    // the person are still whole.
    virtual ~ThreadedGame() { clock.stop(); }

    void handleAsyncCommand(std::string_view name, MessagePtr message) override {
        ++numCommands;
        // A promise can be set only once, so one ThreadedGame can hear the end of one game at
        // most.
        if (name == Commands::GAME_OVER_RESPONSE)
            over.set_value();
        if (person)
            person->receive(name, message);
    }

    Platform::RealClock clock{5000};
    Platform::Random random{3};
    std::atomic<int> numCommands = 0;
    std::promise<void> over;
    std::optional<Sim::ScriptedPlayer> person;
    std::optional<SinglePlayerController> engine;
};

TEST(Threads, AGamePlaysToItsEndWhileItIsBeingSaved) {
    ThreadedGame game;
    game.engine.emplace(
        GameOptions{.numPlayers = 4, .startMoney = 1000, .rules = {.speedDice = true, .rentalWin = 800}},
        EngineHost{game, nullptr, {}, game.clock, game.random});
    game.person.emplace(SinglePlayerServer::PLAYER_ID, game.clock, game.random, [&](int seat, const Sim::Move& move) {
        game.engine->handleCommand(seat, move.name, move.data.get());
    });
    const std::future<void> over = game.over.get_future();
    game.engine->startGame();
    // 10 ms here are 50 seconds of the game, so the chat and the save fall into ever different
    // moments of play.
    while (over.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready) {
        game.engine->handleCommand(game.engine->selfID(), ChatRoomRequestCmd("hello"));
        // The save is empty once nothing is left to resume, and there is then nothing to read.
        if (const std::string text = game.engine->save(); !text.empty()) {
            EXPECT_NO_THROW(GameState::read(text));
        }
    }
    EXPECT_EQ(game.engine->phase(), Phase::Over);
}

TEST(Threads, AnEngineMayBeDestroyedWhileItsTimersRun) {
    ThreadedGame game;
    for (int round = 0; round < 40; ++round) {
        game.numCommands = 0;
        game.engine.emplace(GameOptions{.isPassToPlayer = true, .numPlayers = 4, .numRobots = 4, .startMoney = 5000},
                            EngineHost{game, nullptr, {}, game.clock, game.random});
        game.engine->startGame();
        // Each round waits for one command more, from 5 up to 44, so the engine is destroyed at a
        // different point of the game each time.
        while (game.numCommands < 5 + round)
            std::this_thread::yield();
        game.engine.reset();
    }
    const int heardWhileAlive = game.numCommands;
    std::promise<void> muchLater;
    // A minute of this clock passes in 12 ms. Timers of the destroyed engines that fall due within
    // it would raise the count if they still ran.
    game.clock.schedule(std::chrono::minutes(1), [&] { muchLater.set_value(); });
    muchLater.get_future().wait();
    game.clock.stop();
    EXPECT_EQ(game.numCommands, heardWhileAlive);
}

} // namespace
