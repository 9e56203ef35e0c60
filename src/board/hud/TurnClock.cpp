/*
 * Drives the turn timer, the tournament time limit and the full-screen advertisements from three
 * repeating routines, started in the constructor. setTimerTime() sets the seconds that countDown()
 * then lowers, and considerAd() reads the same value to judge whether there is time for an
 * advertisement.
 */
#include "board/BoardParts.h"

#include "foundation/core/Config.h"
#include "foundation/core/Utils.h"
#include "platform/ui/DeviceServices.h"

namespace {
constexpr int HURRY_MINUTES = 5;
constexpr int RECENT_AD_SECONDS = 7;
} // namespace

TurnClock::TurnClock(BoardParts& board) : BoardPart(board, "Clocks") {
    startRoutine(every(1, &TurnClock::countDown));
    startRoutine(every(3, &TurnClock::considerAd));
    startRoutine(every(30, &TurnClock::showTableTime));
}

Ui::Routine TurnClock::every(double seconds, void (TurnClock::*tick)()) {
    // The first tick comes without delay. Later ones are planned from the previous due time, so
    // small delays do not add up: due at 10 and run at 10.2, the next is due at 11. After a long
    // stall, run at 14, the next is due at 14, and the missed ticks are dropped.
    for (double due = Ui::frameTime();; due = std::max(due + seconds, Ui::frameTime())) {
        co_await Ui::wait(due - Ui::frameTime());
        (this->*tick)();
    }
}

void TurnClock::setTimerTime(int nextTime) {
    currentTimerTime = nextTime;
    find("TimeImage").setText(Utils::secondsToMinutes(nextTime));
    find("TimeImage").show();
}

void TurnClock::countDown() {
    // The step from 1 to 0 still shows zero; the tick after it hides the clock.
    if (currentTimerTime > 0 && !table.gameOver)
        setTimerTime(currentTimerTime - 1);
    else
        find("TimeImage").hide();
}

void TurnClock::showTableTime() {
    const ModelLocator& model = table.model;
    const double minutesLeft = model.tournamentMaxLifeMins - (Ui::frameTime() - model.lastTourTableStarted) / 60;
    const Ui::Node timeLimit = find("TimeLimit");
    timeLimit.setShown(model.tournamentMaxLifeMins > 0);
    timeLimit.setText(std::to_string(static_cast<int>(std::max(0.0, minutesLeft))));
    // The shown minutes are rounded down, so the limit is one higher: 5.9 minutes left reads as 5
    // and is already urgent.
    timeLimit.set("urgent", minutesLeft < HURRY_MINUTES + 1);
}

// Only in a lull: the pawn has arrived, no panel is open and, online, someone else has time left to think.
void TurnClock::considerAd() {
    const double lull = table.isOnline() && table.currentPlayerID > 0 ? 5 : 3;
    const bool turnFinished = playerFinishedMovingAt && Ui::frameTime() - *playerFinishedMovingAt >= lull;
    const bool quiet =
        !board.hasActivePanels(true) && (!table.isOnline() || (!table.isMyTurn() && currentTimerTime > 10));
    const int minutes = static_cast<int>((Ui::frameTime() - lastAdTime) / 60) % 60;
    const bool moved = bool(playerFinishedMovingAt);
    const int sinceMove = moved ? static_cast<int>(Ui::frameTime() - *playerFinishedMovingAt) % 60 : 0;
    Utils::trace(
        "GOOD TIME TO SHOW AD: " + Utils::boolText(turnFinished && quiet) + " ts.Minutes:" + std::to_string(minutes) +
        " playerFinishedMoving: " + Utils::boolText(moved) + " timeLeftSecs: " + std::to_string(currentTimerTime) +
        " turnFinishedBeforeSecs: " + std::to_string(sinceMove) + " turnFinished:" + Utils::boolText(turnFinished));
    // A player with coins gets a gap of at least 20 minutes, one without at least 15. The trace
    // above is written whether or not an advertisement follows.
    if (turnFinished && quiet && minutes >= (table.model.numCoins > 0 ? 20 : 15) && Config::ALWAYS_SHOW_ADS) {
        Utils::trace("SHOWING INGAME-AD");
        // Noted before showing, since closeRecentAd() uses it to tell whether the advertisement
        // has only just started.
        lastAdTime = Ui::frameTime();
        Ui::advertising().showFullScreen();
    }
}

void TurnClock::closeRecentAd() const {
    // An advertisement that began seven seconds ago or more is left alone.
    if (Ui::frameTime() - lastAdTime < RECENT_AD_SECONDS)
        Ui::advertising().closeFullScreen();
}
