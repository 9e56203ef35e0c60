/*
 * Throws the dice for the current player and turns the result into a move, a skipped turn, a trip
 * to jail or a request to choose a die. A roll request passes checkRoll and reaches handleRoll,
 * which keeps the throw in m_dice and then passes the turn, opens the choice or calls play. A
 * choice, made by the player or by the timeout, goes through moveByDie to the same play, but with
 * isFreshRoll false because the boards have already been shown that roll. From play the turn goes
 * on through proceedNext or, for a walking pawn, through the landing.
 */
#include "engine/rules/Dice.h"

#include "engine/rules/Game.h"

namespace Varlo::Server {

namespace {

// Two doubles in a row still walk; the third makes the count 3, which is over the limit and jails
// the player.
constexpr int MAX_SEQUENCED_DOUBLES = 2;
// The die index that the Bluetooth timeout plays in place of the player's choice.
constexpr int BOTH_DICE = 3;

} // namespace

// Without the speed die rule no face is ever shown, whatever dice3 holds.
bool Dice::shows(SpeedFace face) const {
    return game.rules.speedDice && m_dice.dice3 == static_cast<int>(face);
}

// The turn is tested first, so a player out of turn gets that answer in any phase. For the current
// player, every phase but Roll counts as having rolled.
Rule::Code Dice::checkRoll(int senderID) const {
    if (!isTurnOf(senderID))
        return ERRCODE_NOT_YOUR_TURN;
    if (game.prompt.is(Phase::Roll))
        return ACCEPTED;
    log("[WARNING] SECOND ROLL DICE REQUEST RECEIVED");
    return ERRCODE_ALREADY_ROLLED;
}

void Dice::onRoll(int senderID, const RollDicesRequestCmd&) {
    if (accepts(senderID, Commands::ROLL_DICES_RESPONSE, checkRoll(senderID)))
        handleRoll();
}

// askForDie sets rolled back to false, so a player whose choice is open gets past the first test.
Rule::Code Dice::checkChoice(int senderID) const {
    if (isTurnOf(senderID) && current().rolled)
        return ERRCODE_ALREADY_ROLLED;
    return game.prompt.awaits(senderID, Phase::DieChoice) ? ACCEPTED : ERRCODE_NOT_YOUR_TURN;
}

void Dice::onChooseDice(int senderID, const ChooseDiceRequestCmd& request) {
    if (!refuses(senderID, Commands::CHOOSE_DICE_RESPONSE, checkChoice(senderID)))
        moveByDie(request.diceIndex);
}

// Face Stay passes the turn before doubles are counted, so a double thrown with it neither frees a
// prisoner nor adds to the run. Face Choose gives a prisoner no choice; the throw is played at
// once.
void Dice::handleRoll() {
    game.turn.spendRoll();
    current().isFirstRoll = false;
    m_dice = throwDice();
    if (shows(SpeedFace::Stay)) {
        announce(NO_CELL, false);
        game.turn.proceedNext(DICES_ROLL_MS_DELAY, game.turn.getNextPlayer());
    } else if (shows(SpeedFace::Choose) && !current().inJail()) {
        askForDie();
    } else {
        // The steered dice replace the throw before steps() reads them, so the distance, the
        // doubles and the announcement agree.
        m_dice = game.robots.steer(m_dice);
        play(steps(), true);
    }
}

DicePair Dice::throwDice() const {
    // A player who has been to jail on this lap is not thrown straight back.
    const PlrData& player = current();
    // The distance from the pawn to the go-to-jail cell: 8 for a pawn 8 cells short of it,
    // negative for one beyond it. It is 0 for a prisoner and for a player without a jail entrance
    // on record.
    const int exclude = player.jailEntrances > 0 && !player.inJail() ? GO_TO_JAIL_CELL - player.placeIndex : 0;
    return game.options.tutorialMode ? RollGenerator::getNextTutorialDices(game.random, currentID(), exclude)
                                     : RollGenerator::rollDices(game.random, exclude, game.rules.speedDice);
}

bool Dice::awaitsChoice() const {
    return game.rules.speedDice && !current().rolled && m_dice.dice1 != 0;
}

void Dice::askForDie() {
    // handleRoll has already spent the roll. It is reopened here, and the speed die cleared,
    // before offerChoice, whose announcement finds out through awaitsChoice that it must show the
    // Choose face.
    current().rolled = false;
    clearSpeedDie();
    offerChoice();
}

void Dice::offerChoice() {
    announce(NO_CELL, false);
    game.prompt.ask(Phase::DieChoice, DICES_ROLL_MS_DELAY);
    // The time limit starts when the dice delay is over, so the player gets the full
    // WIFI_DIE_CHOICE_TIME.
    if (game.options.isBluetooth)
        m_chooseDiceTimeout =
            game.timers.after(DICES_ROLL_MS_DELAY + WIFI_DIE_CHOICE_TIME, [this] { moveByDie(BOTH_DICE); });
}

// Cancelling the timeout first keeps a choice made in time from being followed by a second move.
// The roll is spent again because askForDie reopened it. Doubles are counted in play, so a double
// that led to a choice counts once, at this point.
void Dice::moveByDie(int diceIndex) {
    game.timers.cancel(m_chooseDiceTimeout);
    game.turn.spendRoll();
    play(m_dice.stepsOf(diceIndex), false);
}

int Dice::steps() const {
    // Dice of 3 and 4 give 12 steps with this face.
    if (shows(SpeedFace::Multiply))
        return m_dice.dice1 * m_dice.dice2;
    return m_dice.sum() + (shows(SpeedFace::PlusSix) ? 6 : 0);
}

void Dice::play(int steps, bool isFreshRoll) {
    const int target = ahead(current().placeIndex, steps);
    // Doubles come before the jail test, because a double ends the jail term and the pawn then
    // walks in the same turn.
    if (countDoubles())
        jailForDoubles(target, isFreshRoll);
    else if (current().inJail())
        stayInJail(game.moves.throughStation(target));
    else
        walk(game.moves.throughStation(target), isFreshRoll);
}

/// A double opens the jail. True for one double too many.
bool Dice::countDoubles() {
    PlrData& player = current();
    if (!m_dice.isDouble()) {
        // One throw without a double ends the run, so doubles count towards jail only in direct
        // succession.
        player.numSequencedDoubles = 0;
        return false;
    }
    ++player.numDoublesRolledStats;
    // The double that frees a prisoner is left out of the run, so it brings the player no closer
    // to being jailed again.
    if (player.inJail()) {
        log("[INFO] plr leaves JAIL (doubles) ", currentID());
        player.jailNumTurnsSkip = 0;
        return false;
    }
    ++player.numSequencedDoubles;
    log("[INFO] plr has doubles. jail count: ", player.numSequencedDoubles);
    return player.numSequencedDoubles > MAX_SEQUENCED_DOUBLES;
}

void Dice::jailForDoubles(int target, bool isFreshRoll) {
    log("[INFO] plr GOES TO JAIL (doubles)");
    game.moves.imprison(currentID());
    // The run starts anew after jail; otherwise the next double would exceed the limit again.
    current().numSequencedDoubles = 0;
    // After a choice the boards already know the roll, so the pawn sets off without the dice
    // delay.
    if (isFreshRoll)
        announce(NO_CELL, false);
    sendToAll(Commands::GOTOLAND_RESPONSE, GoToLandCmd(currentID(), JAIL_CELL, true),
              isFreshRoll ? DICES_ROLL_MS_DELAY : 0);
    game.turn.proceedNext(Moves::walkTime(target, JAIL_CELL) + DICES_ROLL_MS_DELAY, game.turn.getNextPlayer());
}

// The target goes out with moveAlso false, and placeIndex stays as it is.
void Dice::stayInJail(int target) {
    log("[INFO] plr skips turn because of jail:", current().jailNumTurnsSkip);
    --current().jailNumTurnsSkip;
    announce(target, false);
    log("[INFO] skipping turn (JAIL) for: ", currentID());
    game.turn.proceedNext(DICES_ROLL_MS_DELAY, game.turn.getNextPlayer(), JAIL_OPTIONS_LAG);
}

void Dice::walk(int target, bool isFreshRoll) {
    if (isFreshRoll)
        announce(target, true);
    else
        sendToAll(Commands::GOTOLAND_RESPONSE, GoToLandCmd(currentID(), target, false));

    // The state puts the pawn in jail at once, while the landing still gets the go-to-jail cell as
    // its target and so carries out the arrest when the pawn arrives.
    const int oldPlace = std::exchange(current().placeIndex, target == GO_TO_JAIL_CELL ? JAIL_CELL : target);
    // This count sets the length of the wait for the walk; the position no longer depends on it.
    const int cells = isInner(oldPlace)            ? getDeepLandsDifference(oldPlace, castTrainIndexToInner(target))
                      : shows(SpeedFace::Multiply) ? steps()
                                                   : m_dice.sum();
    const int delay = (isFreshRoll ? DICES_ROLL_MS_DELAY : 0) + getDelayByNumMoves(cells) + LANDING_PAUSE;
    game.landing.arriveAfter(delay, oldPlace, target, true);
}

// The speed die of a choice has been set aside, but its face is what called for the choice.
PlayerRolledCmd Dice::rollWithoutMove() const {
    const int speedDie = awaitsChoice() ? static_cast<int>(SpeedFace::Choose) : m_dice.dice3;
    return {currentID(), m_dice.dice1, m_dice.dice2, speedDie, NO_CELL, false, game.moves.getIsSomebodyInJail()};
}

void Dice::announce(int moveTo, bool moveAlso) const {
    PlayerRolledCmd roll = rollWithoutMove();
    roll.moveTo = moveTo;
    roll.moveAlso = moveAlso;
    sendToAll(Commands::PLAYER_ROLLED_RESPONSE, std::move(roll));
}

void Dice::save(GameState& state) const {
    state.dice1Value = m_dice.dice1;
    state.dice2Value = m_dice.dice2;
    state.dice3Value = m_isMovingOn ? static_cast<int>(SpeedFace::MoveOn) : m_dice.dice3;
}

void Dice::restore(const GameState& state) {
    // The dice go in before the test, since awaitsChoice reads dice1. It also reads the current
    // player and the rules, which must have been restored by then.
    m_dice = {state.dice1Value, state.dice2Value, state.dice3Value};
    // A turn begins with no dice, so before its roll they are those of a choice that was still open.
    if (!current().rolled && !awaitsChoice())
        clear();
}

} // namespace Varlo::Server
