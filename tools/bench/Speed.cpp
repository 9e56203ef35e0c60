/*
 * Runs the real game once and times it in a fixed order: from launch to the drawn menu, from the
 * start button to the drawn board, the board at rest, the board with its pawns walking, the window
 * with its scene hidden, and last the peak memory. FrameLoop drives all of it, so the game steps
 * only while one of its waits is running, and it collects the step times that the percentile is
 * taken from. Each measurement starts from the state the one before has left. The figures are
 * joined with commas and carry no braces.
 */
#include "Figures.h"
#include "app/Application.h"
#include "board/QuorbelScene.h"
#include "foundation/Scenes.h"
#include "platform/core/Preferences.h"
#include "platform/core/RealClock.h"
#include "platform/core/Service.h"

#include <QCoreApplication>
#include <QQuickWindow>

#include <thread>

using namespace std::chrono_literals;

namespace {

constexpr auto FRAME = 16ms;
constexpr auto SAMPLE = 5s;

double millisecondsSince(Stopwatch::time_point start) {
    return std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
}

/// The game's frame loop, paced as the game paces it, with a stopwatch on the step.
struct FrameLoop {
    Ui::Stage& stage;
    std::vector<double> stepTimes;

    // Tests between frames only, and has no time limit, so the condition must be one that stepping
    // the game brings about.
    void until(const std::function<bool()>& isDone) {
        while (!isDone()) {
            const auto start = Stopwatch::now();
            stage.step();
            stepTimes.push_back(millisecondsSince(start));
            do {
                QCoreApplication::processEvents();
                // processEvents leaves deleteLater undone here, so those deletions are sent by
                // hand; otherwise the objects would pile up.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                std::this_thread::sleep_for(200us);
            } while (Stopwatch::now() < start + FRAME);
        }
    }

    void untilDrawn(const std::string& sceneName) {
        until([&] { return stage.scene().name() == sceneName; });
        const int before = stage.framesDrawn();
        // A scene at rest may draw nothing, so a frame is asked for; without it the wait below
        // might not end.
        stage.window().update();
        until([&] { return stage.framesDrawn() > before; });
    }

    int countFrames(
        Stopwatch::duration length, const std::function<void()>& eachStep = [] {}) {
        const int before = stage.framesDrawn();
        // The end is fixed when the lambda is made, and eachStep runs before each step and once
        // more at the end.
        until([&, end = Stopwatch::now() + length] { return eachStep(), Stopwatch::now() >= end; });
        return stage.framesDrawn() - before;
    }

    double framesPerSecond(const std::function<void()>& eachStep) {
        return countFrames(SAMPLE, eachStep) / std::chrono::duration<double>(SAMPLE).count();
    }
};

void buildUp(BoardParts& board) {
    for (int place = 0; place < board.table.board.size(); ++place) {
        if (const auto card = board.table.cardAt(place)) {
            board.view.tiles.ownLand(*board.table.players[place % board.table.players.size()], place);
            if (card->type == "land")
                board.view.tiles.setHouses(place, 4, place % 4 == 0);
        }
    }
}

void keepWalking(BoardParts& board) {
    for (const auto& player : board.table.players) {
        if (!board.view.pawns.placeOf(player->playerID))
            continue;
        // The distance is 5 to 11 places, and abs keeps it so for negative IDs: player -3 on 36
        // gets (36 + 5 + 3) % 40 = 4.
        const int goal = (player->placeIndex + 5 + std::abs(player->playerID) % 7) % 40;
        board.view.pawns.PawnMovement(*player, {.moveToIndex = goal});
        player->placeIndex = goal;
    }
}

std::string measureBoard(FrameLoop& loop) {
    Ui::Stage& stage = loop.stage;
    ModelLocator::getInstance().gameType = "DeepBoard";
    // Eight people, so that the game waits.
    Scenes::Load("PassToPlayScene");
    loop.untilDrawn("PassToPlayScene");
    stage.scene().find("PlayersSlider/Slider").set("value", 8);
    const auto pressed = Stopwatch::now();
    stage.scene().find("StartButton").call("clicked");
    loop.untilDrawn("QuorbelScene");
    const double boardTime = millisecondsSince(pressed);

    BoardParts& board = stage.scene().component<QuorbelScene>()->parts();
    loop.until([&] { return board.table.currentPlayerID != 0; });
    if (board.table.players.size() != 8 || !board.table.board.isDeep())
        throw std::runtime_error("the wrong game has started");
    board.scene.find("PassToPlayerPanel/OKButton").call("clicked");
    buildUp(board);
    // This first sample is thrown away, so that movement left over from building up is not counted
    // as idle frames.
    loop.countFrames(SAMPLE);
    const int idleFrames = loop.countFrames(SAMPLE);

    loop.stepTimes.clear();
    const double rate = loop.framesPerSecond([&] { keepWalking(board); });
    std::ranges::sort(loop.stepTimes);
    // The times must be sorted by now: of 312 steps, index 312 * 99 / 100 = 308 is taken, with
    // three more above it.
    return figure("board_ms", boardTime) + ',' + figure("idle_frames", idleFrames) + ',' + figure("board_fps", rate) +
           ',' + figure("step_p99_ms", loop.stepTimes.at(loop.stepTimes.size() * 99 / 100));
}

} // namespace

std::string measureSpeed(Stopwatch::time_point launch) {
    Platform::Preferences preferences;
    preferences.setString("selLang", "EN");
    preferences.setInt("tutorialOffered", 1);
    const Platform::ScopedService<Platform::Preferences> installedPreferences(preferences);
    Platform::RealClock clock;
    const Platform::ScopedService<Platform::Clock> installedClock(clock);

    Application game;
    FrameLoop loop{game.stage()};
    loop.stage.step();
    loop.stage.window().setVisible(true);
    loop.untilDrawn("InitScene");
    std::string figures = figure("menu_ms", millisecondsSince(launch));
    figures += ',' + measureBoard(loop);

    loop.stage.scene().hide();
    figures += ',' + figure("empty_fps", loop.framesPerSecond([&] { loop.stage.window().update(); }));
    clock.stop();
    return figures + ',' + figure("peak_mb", megabytes("VmHWM"));
}
