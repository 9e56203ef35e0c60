/*
 * Waits for a player's answer and, when the time runs out, acts in that player's place according
 * to the phase the prompt is in. Arming the timer cancels the one before it, so at most one is
 * pending, and each arming also tells all players the new time limit.
 */
#include "engine/rules/AnswerTimer.h"

#include "engine/rules/Game.h"

namespace Varlo::Server {

void AnswerTimer::startTurn(int delay) {
    initAnswerTimer(delay + TIME_TO_THINK * 1000);
}

void AnswerTimer::startBid() {
    initAnswerTimer(AUCTION_MAX_SECONDS * 1000 / 2);
}

void AnswerTimer::cancel() {
    game.timers.cancel(m_turnTimerWiFi);
}

void AnswerTimer::initAnswerTimer(int timeout) {
    if (!game.options.isBluetooth)
        return;
    cancel();
    m_turnTimerWiFi = game.timers.after(timeout, [this] { turnFinished(); });
    sendToAll(Commands::UPDATE_TIMER, UpdateTimer(timeout));
}

void AnswerTimer::turnFinished() {
    trace("[WIFI] TURN FINISHED BY TIMER");
    switch (game.prompt.phase()) {
    case Phase::Roll: return rollForPlayer();
    case Phase::UnderWay:
    // No answer is made up in these phases. The timer is merely armed again, so the question comes
    // back until the phase has changed.
    case Phase::DieChoice: return initAnswerTimer(EXTEND_TURN_NO_ROLLED_DELAY);
    case Phase::Auction: return game.auction.fold();
    case Phase::Purchase:
        if (isRobot(currentID()))
            return endTurn();
        // Otherwise a player could keep a land from everybody by saying nothing.
        log("[WIFI] turnFinished::initAnswerTimer (preventing wasted land by cheater. next bidder is:",
            game.auction.currentBidderID(), ")");
        game.auction.openForCurrentPlayer(game.auction.landOnSale());
        return log("[WIFI]turnFinished:: ");
    default: return endTurn();
    }
}

void AnswerTimer::rollForPlayer() {
    log("[INFO]turnFinished, player timed out - auto roll");
    current().timedOutRolling = true;
    // Armed before the roll, so that a timer started while the roll is handled replaces this one
    // instead of being cancelled by it.
    initAnswerTimer(EXTEND_TURN_NO_ROLLED_DELAY);
    game.dice.handleRoll();
}

void AnswerTimer::endTurn() {
    log("[INFO] player timed out - auto complete");
    if (!current().canFinish)
        log("[WARNING][ERROR] turnFinished AUTO ANSWER TIMER IS UNABLE TO FINISH - NOT ALLOWED");
    // The argument is false for a player who is in debt.
    game.turn.handleComplete(!current().inDebt());
}

} // namespace Varlo::Server
