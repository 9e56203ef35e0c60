/*
 * Leads a turn from its announcement to the next player's. sendCurrentPlayer opens a roll;
 * sendFinishTurnCmd then chooses between a further move, another roll, an automatic finish and a
 * finish that the player must request. The request passes checkComplete, which relies on the
 * canFinish flag set by askToFinish, and handleComplete hands the turn on through proceedNext. The
 * flags live in the current player's data, so a change of m_currentPlayerID changes whose flags
 * are read.
 */
#include "engine/rules/Turn.h"

#include "engine/rules/Game.h"

namespace Varlo::Server {

namespace {

/// Somebody must play, even when everybody is trapped or in bed.
constexpr int MAX_PLAYERS_SKIPPED = 2;

} // namespace

bool Turn::isInPlay(int playerID) const {
    return contains(m_places, playerID);
}

int Turn::getNextPlayer() const {
    return entryBefore(m_places, m_currentPlayerID);
}

void Turn::seat(std::vector<int> places, int currentPlayerID) {
    m_places = std::move(places);
    m_currentPlayerID = currentPlayerID;
}

void Turn::remove(int playerID) {
    std::erase(m_places, playerID);
}

void Turn::switchOffImmunities() const {
    for (ServerPlayer& player : game.roster)
        player.customData.immunityActive = false;
}

void Turn::sendCurrentPlayer(int delay, bool sendStrategyCardsToo) {
    switchOffImmunities();
    log("[INFO] sending current player:", m_currentPlayerID, " after delay:", delay);
    PlrData& player = current();
    // A further roll in the same turn starts here too, so the flags and the dice of the roll
    // before must go, or its double would count again.
    player.rolled = player.canFinish = player.traveled = player.finishSuccess = false;
    game.dice.clear();
    game.prompt.enter(Phase::Roll);
    sendToAll(Commands::CURRENT_PLR_TURN_RESPONSE, game.broadcasts.currentPlayer(true), delay);
    game.answerTimer.startTurn(delay);
    if (sendStrategyCardsToo)
        game.strategyCards.sendStrategyCards(m_currentPlayerID, delay + FOLLOW_UP_LAG);
}

void Turn::spendRoll() {
    current().rolled = true;
    current().canFinish = false;
}

bool Turn::mustPlayAgain() const {
    // A double earns nothing for a player who still has turns to sit out, but the PlayAgain face
    // does.
    return (game.dice.last().isDouble() && current().numTurnsSkip == 0) || game.dice.shows(SpeedFace::PlayAgain);
}

void Turn::sendFinishTurnCmd(int delay) {
    log("sendFinishTurnCmd ", delay);
    current().canFinish = false;
    // Comes before debt and doubles are looked at. A player in jail stays there and goes on to the
    // ordinary finish.
    if (game.dice.shows(SpeedFace::MoveOn) && !current().inJail()) {
        game.dice.beginMoveOn();
        return game.moves.moveOnToFreeLand(delay);
    }

    const bool isSolvent = !current().inDebt();
    log("[INFO] sendFinishTrnCmd. mustPlayAgain: ", mustPlayAgain(), " canFinish: ", isSolvent,
        " plr:", m_currentPlayerID, " delay:", delay);
    // Kept in a variable because sendCurrentPlayer clears the dice that mustPlayAgain reads.
    const bool playsAgain = isSolvent && mustPlayAgain();
    if (playsAgain)
        sendCurrentPlayer(delay, false);
    game.broadcasts.sendPlayOptions(m_currentPlayerID, delay + FOLLOW_UP_LAG);
    if (playsAgain)
        return;

    // A debtor is left to askToFinish even in fast mode, since it has to raise money or give up.
    if (game.rules.fastMode && isSolvent && !isRobot(m_currentPlayerID)) {
        game.answerTimer.cancel();
        game.prompt.enter(Phase::AutoFinish);
        // The fastCompleteTimeout.
        game.timers.after(delay + FINISH_LAG, [this] { handleComplete(true); });
    } else {
        askToFinish(delay);
    }
}

void Turn::askToFinish(int delay) {
    PlrData& player = current();
    log("SENDING FinishTurnCmd TO ", m_currentPlayerID, " canFinish:", !player.inDebt());
    if (player.inDebt())
        game.strategyCards.offerLastChance(delay + (isRobot(m_currentPlayerID) ? FOLLOW_UP_LAG : FINISH_LAG));
    // Set for a debtor as well: checkComplete then turns down a successful finish but lets it give
    // up.
    player.canFinish = true;
    player.finishSuccess = !player.inDebt();
    game.prompt.ask(Phase::Finish, delay + FINISH_LAG);
}

// The debt itself is not tested here, so call this only once it is paid. A false finishSuccess
// shows that the finish was asked for while in debt, which is when the double's roll was held
// back.
void Turn::debtPaid(int playerID) {
    if (!game.prompt.awaits(playerID, Phase::Finish) || current().finishSuccess || !game.dice.last().isDouble())
        return;
    // It may still end the turn instead, as robots do.
    current().rolled = false;
    game.dice.clear();
    game.prompt.enter(Phase::Roll);
}

Rule::Code Turn::checkComplete(int senderID, bool success) const {
    if (!isTurnOf(senderID))
        return ERRCODE_NOT_YOUR_TURN;
    if (!current().canFinish)
        return ERRCODE_FINISH_NOT_ALLOWED;
    if (success && current().inDebt())
        return ERRCODE_FINISH_SUCCESS_NOT_ALLOWED;
    return ACCEPTED;
}

void Turn::onCompleteRound(int senderID, const CompleteRoundRequestCmd& request) {
    const Code code = checkComplete(senderID, request.success);
    if (accepts(senderID, Commands::COMPLETE_ROUND_RESPONSE, code))
        handleComplete(request.success);
    else
        log("Complete turn err: ", code);
}

void Turn::handleComplete(bool completed) {
    // Read before giveUp, which may take the current player off the list that getNextPlayer
    // searches from.
    const int nextPlayerID = getNextPlayer();
    if (!completed)
        game.ending.giveUp();
    // Giving up can end the game, and then there is no turn to pass.
    if (!game.prompt.isRunning())
        return;
    log("#handleComplete from plr ", m_currentPlayerID, " completed:", completed, " next:", nextPlayerID);
    proceedNext(0, nextPlayerID);
}

void Turn::proceedNext(int timeout, int nextPlayerID, int optionsLag) {
    // Has to come first: after sendCurrentPlayer it would cancel what the new turn had scheduled.
    closeTurn();
    setNextPlayer(nextPlayerID);
    handDeviceTo(m_currentPlayerID);
    log("#sending curr plr + play options");
    sendCurrentPlayer(timeout, true);
    game.broadcasts.sendPlayOptions(m_currentPlayerID, timeout + optionsLag);
}

// Nothing that a turn has left open reaches into the next, and every timer belongs to the turn that set it.
void Turn::closeTurn() {
    game.timers.cancelAll();
    game.auction.withdrawSale();
    game.trade.lapse();
    game.robots.forgetParkedTurn();
    game.marks.withdrawChoices();
    game.strategyCards.spendWheel();
}

void Turn::setNextPlayer(int playerID) {
    m_currentPlayerID = playerID;
    // Each player passed over serves one turn of its penalty. If the next three have 1, 2 and 1 to
    // skip, the first drops to 0, the second to 1, and the third plays with its 1 untouched.
    for (int skipped = 0; skipped < MAX_PLAYERS_SKIPPED && current().numTurnsSkip > 0; ++skipped) {
        --current().numTurnsSkip;
        m_currentPlayerID = getNextPlayer();
    }
}

} // namespace Varlo::Server
