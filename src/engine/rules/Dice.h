#pragma once

#include "engine/RollGenerator.h"
#include "engine/rules/Rule.h"
#include "engine/rules/Timers.h"
#include "protocol/messages/Movement.h"

namespace Varlo::Server {

enum class SpeedFace { Multiply = 1, PlayAgain, MoveOn, Stay, Choose, PlusSix };

/// The roll: the speed die, doubles, jail, and where the pawn sets off to.
class Dice : Rule {
public:
    using Rule::Rule;

    /// All 0 until the current player has rolled.
    const DicePair& last() const { return m_dice; }
    bool shows(SpeedFace face) const;
    void clear() {
        m_dice = {};
        m_isMovingOn = false;
    }
    void clearSpeedDie() { m_dice.dice3 = 0; }
    /// Face 3 has sent the pawn on, which sets off later. Until it has, a save still shows the face.
    void beginMoveOn() {
        clearSpeedDie();
        m_isMovingOn = true;
    }
    void endMoveOn() { m_isMovingOn = false; }
    bool isMovingOn() const { return m_isMovingOn; }
    /// The current player has rolled face 5 and not yet chosen the die to move by.
    bool awaitsChoice() const;
    /// The last roll, as one that moves no pawn.
    PlayerRolledCmd rollWithoutMove() const;

    void onRoll(int senderID, const RollDicesRequestCmd&);
    void onChooseDice(int senderID, const ChooseDiceRequestCmd& request);
    void handleRoll();
    /// Shows every board the roll that calls for a choice of die, and asks for the choice.
    void offerChoice();

    void save(GameState& state) const;
    void restore(const GameState& state);

private:
    Code checkRoll(int senderID) const;
    Code checkChoice(int senderID) const;
    DicePair throwDice() const;
    void askForDie();
    void moveByDie(int diceIndex);
    int steps() const;
    void play(int steps, bool isFreshRoll);
    bool countDoubles();
    void jailForDoubles(int target, bool isFreshRoll);
    void stayInJail(int target);
    void walk(int target, bool isFreshRoll);
    void announce(int moveTo, bool moveAlso) const;

    DicePair m_dice;
    bool m_isMovingOn = false;
    Timers::Handle m_chooseDiceTimeout;
};

} // namespace Varlo::Server
