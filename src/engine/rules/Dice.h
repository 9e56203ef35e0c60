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
    void clear() { m_dice = {}; }
    void clearSpeedDie() { m_dice.dice3 = 0; }
    /// The last roll, as one that moves no pawn.
    PlayerRolledCmd rollWithoutMove() const;

    void onRoll(int senderID, const RollDicesRequestCmd&);
    void onChooseDice(int senderID, const ChooseDiceRequestCmd& request);
    void handleRoll();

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
    Timers::Handle m_chooseDiceTimeout;
};

} // namespace Varlo::Server
