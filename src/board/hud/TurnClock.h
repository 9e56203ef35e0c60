#pragma once

#include "board/BoardPart.h"

/// The time that is left for a turn and for a tournament table, and the timing of advertisements.
class TurnClock final : public BoardPart {
public:
    explicit TurnClock(BoardParts& board);

    void setTimerTime(int nextTime);
    /// An advertisement that has only just opened would hide something the player must answer.
    void closeRecentAd() const;

    /// In frame time; nothing from the start of a turn until a pawn has arrived.
    std::optional<double> playerFinishedMovingAt;

private:
    Ui::Routine every(double seconds, void (TurnClock::*tick)());
    void countDown();
    void showTableTime();
    void considerAd();

    int currentTimerTime = 0;
    double lastAdTime = Ui::frameTime();
};
