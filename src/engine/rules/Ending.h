#pragma once

#include "engine/rules/Rule.h"

namespace Varlo::Server {

/// How players go out, and how the game is won.
class Ending : Rule {
public:
    explicit Ending(Game& game);

    /// The current player cannot pay, or will not go on. The caller passes the turn if the game is still running.
    void giveUp();
    /// The current player has lost at the roulette.
    void handleSuicide();
    // True when a player has reached the target, which ends the game.
    bool capitalWinCheck();
    bool rentalWinCheck();
    bool isDecided() const;

    void save(GameState& state) const;
    void restore(const GameState& state);

private:
    void bancrutPlayer();
    bool isOneSideLeft() const;
    bool isTeamHeadCountReached() const;
    void endIfDecided(bool hasWinner);
    bool targetCheck(int target, int PlrData::*score, bool isCapitalWin);
    void rankRemainingBy(int PlrData::*score);
    void sendGameOver(int timeout, bool isCapitalWin, bool isRentalWin);

    /// First out first, so the winner comes last.
    std::vector<int> m_gameOverOrder;
    std::chrono::system_clock::time_point m_startTime;
};

} // namespace Varlo::Server
