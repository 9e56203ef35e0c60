#pragma once

#include "engine/rules/Rule.h"

namespace Varlo::Server {

/// The moves that cards, the wheel and the speed die make a pawn take. Unless told otherwise it is the current
/// player's.
class Moves : Rule {
public:
    using Rule::Rule;

    /// Of a forward walk, which is a whole lap when the cells are the same.
    static int walkTime(int from, int to);
    /// On "DeepBoard" a pawn that stops on an owned station comes out on the other ring.
    int throughStation(int cell) const;
    bool getIsSomebodyInJail() const;

    /// Changes the state only.
    void imprison(int playerID);
    /// Walks any player to jail after `timeout`, and finishes the current turn.
    void escortToJail(int playerID, int timeout);
    /// Puts any player on a cell, which has no effect on it but to free it from jail when it is not the jail cell.
    void movePlayerOnBoard(int playerID, int cell, int timeout);
    /// The cell takes effect, but the start is not passed.
    void jumpTo(int cell, int timeout);
    void goBackThree(int timeout);
    void moveOnToFreeLand(int delay);

    // The moves of the chance and community cards, which wait for the card to be read.
    void cardToJail();
    void cardToStart(bool landsThere);
    void cardToLand(std::string_view propertyID);
    void cardToFirstStation();
    void cardToNextStation();
    void cardToFreeLand();

private:
    static void place(PlrData& player, int cell);
    void proceedToLand(int toBoardIndex, bool doubledRent, int timeout);
    int leaveInnerRing();
    void proceedToDeepLand(int cell);
    int getFirstUnownedLandID(int fromLandID) const;
    int getNextStationLandID(int boardIndex, bool owned) const;
};

} // namespace Varlo::Server
