/*
 * Moves pawns for everything other than a plain roll. State changes at once, while the commands
 * that show it carry delays added up from card reading time and walking time, so each step must
 * work out its delays from the position before it overwrites that position. Most card moves end in
 * proceedToLand, which also settles start bonus, marks, purchase or rent. On a board with two
 * rings, a card that sends a pawn from the inner ring to the start, jail or a named land first
 * brings it out through leaveInnerRing.
 */
#include "engine/rules/Moves.h"

#include "engine/rules/Game.h"

namespace Varlo::Server {

namespace {

constexpr int STEPS_BACK = 3;

} // namespace

int Moves::walkTime(int from, int to) {
    return getDelayByNumMoves(getLandsDifference(from, to, true));
}

int Moves::throughStation(int cell) const {
    // All three conditions are needed: a bank-owned station leaves the pawn on its ring. The
    // station test comes before the owner is read, so the property is looked up for station cells
    // alone.
    const bool changesRing =
        game.estate.board().isDeep() && isTrainIndex(cell) && game.estate.at(cell)->ownerID != BANK;
    return changesRing ? translateTrainIndex(cell) : cell;
}

bool Moves::getIsSomebodyInJail() const {
    return std::ranges::any_of(game.turn.places(), [this](int id) { return data(id).inJail(); });
}

// Whatever takes a pawn off the jail cell takes it out of jail.
void Moves::place(PlrData& player, int cell) {
    player.placeIndex = cell;
    if (cell != JAIL_CELL)
        player.jailNumTurnsSkip = 0;
}

void Moves::imprison(int playerID) {
    PlrData& player = data(playerID);
    // Sets the cell directly and fills in the turns to sit out. No command is sent, so the caller
    // has to show the move.
    player.placeIndex = JAIL_CELL;
    player.jailNumTurnsSkip = JAIL_TURNS;
    ++player.jailEntrances;
}

void Moves::escortToJail(int playerID, int timeout) {
    // Worked out before imprison, which overwrites the cell the walk starts from.
    const int arrival = timeout + walkTime(data(playerID).placeIndex, JAIL_CELL);
    imprison(playerID);
    sendToAll(Commands::GOTOLAND_RESPONSE, GoToLandCmd(playerID, JAIL_CELL, true), timeout);
    game.turn.sendFinishTurnCmd(arrival);
}

void Moves::movePlayerOnBoard(int playerID, int cell, int timeout) {
    place(data(playerID), cell);
    sendToAll(Commands::GOTOLAND_RESPONSE, GoToLandCmd(playerID, cell, false), timeout);
}

void Moves::jumpTo(int cell, int timeout) {
    // Read before the move, because arriveAfter needs the cell the pawn came from as well as the
    // new one.
    const int oldPlace = current().placeIndex;
    movePlayerOnBoard(currentID(), cell, timeout);
    game.landing.arriveAfter(timeout + JUMP_TIME, oldPlace, cell, false);
}

void Moves::goBackThree(int timeout) {
    const int oldPlace = current().placeIndex;
    const int cell = ahead(oldPlace, -STEPS_BACK);
    // Uses place rather than movePlayerOnBoard, since the devices get a GOBACK_RESPONSE here
    // instead of the usual walk.
    place(current(), cell);
    sendToAll(Commands::GOBACK_RESPONSE, GoBackCmd(currentID(), cell, STEPS_BACK), timeout);
    game.landing.arriveAfter(timeout + JUMP_TIME, oldPlace, cell, false);
}

void Moves::moveOnToFreeLand(int delay) {
    // Chosen now and captured by value, so the pawn goes to this land when the delay is over.
    const int target = getFirstUnownedLandID(current().placeIndex);
    // The speedDiceMoveTimeout, which ends with the turn's other timers.
    game.prompt.continueAfter(delay, [this, target] {
        game.dice.endMoveOn();
        proceedToLand(target, false, 0);
    });
}

void Moves::cardToJail() {
    // Counted here for both routes; imprison counts jailEntrances separately.
    ++current().numJailVisitsStats;
    if (isInner(current().placeIndex))
        proceedToDeepLand(JAIL_CELL);
    else
        escortToJail(currentID(), SEE_CARD_TIMEOUT);
}

void Moves::cardToStart(bool landsThere) {
    const int from = current().placeIndex;
    // proceedToLand pays the start bonus itself when the target index is below the pawn's, so this
    // route must return before the payment below.
    if (landsThere && !isInner(from))
        return proceedToLand(START_CELL, false, SEE_CARD_TIMEOUT);

    // The two remaining routes do not pay a bonus of their own. The money is booked now and shown
    // when the pawn arrives.
    game.landing.payStartBonus(START_BONUS);
    if (isInner(from))
        return proceedToDeepLand(START_CELL);
    const int arrival = SEE_CARD_TIMEOUT + walkTime(from, START_CELL);
    movePlayerOnBoard(currentID(), START_CELL, SEE_CARD_TIMEOUT);
    game.broadcasts.sendPlayersMoney(arrival);
    game.turn.sendFinishTurnCmd(arrival);
}

void Moves::cardToLand(std::string_view propertyID) {
    const int target = game.estate.board().getPropertyIndexByName(propertyID);
    if (target == NO_CELL)
        return game.turn.sendFinishTurnCmd(SEE_CARD_TIMEOUT);
    // For a pawn on the inner ring this already moves it out, so proceedToLand then starts from
    // the outer station. The extra wait covers that first walk and one more move: 5 cells walked
    // give the delay of 6 moves.
    const int crossing = isInner(current().placeIndex) ? getDelayByNumMoves(leaveInnerRing() + 1) : 0;
    proceedToLand(target, false, SEE_CARD_TIMEOUT + crossing);
}

void Moves::cardToFirstStation() {
    const int station = game.estate.board().getPropertyIndexByName("train1");
    proceedToLand(isInner(current().placeIndex) ? castTrainIndexToInner(station) : station, false, SEE_CARD_TIMEOUT);
}

void Moves::cardToNextStation() {
    // The search takes the next station whoever owns it, and if it has an owner the rent is
    // doubled.
    proceedToLand(getNextStationLandID(current().placeIndex, false), true, SEE_CARD_TIMEOUT);
}

void Moves::cardToFreeLand() {
    proceedToLand(getFirstUnownedLandID(current().placeIndex), false, SEE_CARD_TIMEOUT);
}

// Unlike a rolled move this one settles everything at once, and delays the commands instead.
void Moves::proceedToLand(int toBoardIndex, bool doubledRent, int timeout) {
    const int from = current().placeIndex;
    // Compares board indices: going from 30 to 5 passes the start, going from 5 to 30 does not.
    const bool willPassStart = toBoardIndex < from;
    log("[INFO] proceedToLand. fromLandID: ", from, " doubleRent: ", doubledRent, " willPassStart: ", willPassStart,
        " client:", currentID(), " toBoardIndex: ", toBoardIndex);
    const int arrival = timeout + walkTime(from, toBoardIndex);
    const int settled = arrival + ARRIVAL_PAUSE;
    // An owned station may swap the cell for its counterpart on the other ring. Everything below
    // uses the swapped cell, while the walking time is that of the walk to the original target.
    const int cell = throughStation(toBoardIndex);
    movePlayerOnBoard(currentID(), cell, timeout);

    if (willPassStart) {
        game.landing.payStartBonus(cell == START_CELL || !game.estate.board().isDeep() ? START_BONUS
                                                                                       : INNER_START_BONUS);
        game.broadcasts.sendPlayersMoney(settled);
    }
    // Comes after the move and with the final cell, so a trap or bed catches the pawn where it
    // really stops.
    game.marks.catchVisitor(cell, settled);

    // A cell without property ends the turn, a bank property is offered for sale, and an owned one
    // asks rent. payAfterCard gets arrival rather than settled because it adds its own pauses.
    const Property* property = game.estate.at(cell);
    if (!property)
        game.turn.sendFinishTurnCmd(settled);
    else if (property->ownerID == BANK)
        game.auction.sendBuyAuctionCmd(property->cell, settled);
    else
        game.rent.payAfterCard(*property, doubledRent, arrival);
}

/// Walks to the next owned station, if there is one, and comes out on the outer ring. Gives the cells walked. It is
/// the first half of proceedToDeepLand, and all of the way to a named land.
int Moves::leaveInnerRing() {
    const int from = current().placeIndex;
    const int station = getNextStationLandID(from, true);
    trace("NEXT STATION ### ", castTrainIndexToOuter(station));
    movePlayerOnBoard(currentID(), castTrainIndexToOuter(station), SEE_CARD_TIMEOUT);
    // Measured to the station on the inner ring, so the crossing itself is not counted and callers
    // add a move for it.
    return getLandsDifference(from, station, true);
}

/// From the inner ring to the start or to jail.
void Moves::proceedToDeepLand(int cell) {
    // Has to run first: it puts the pawn on the outer ring, and the outer distance below is taken
    // from there. With 4 inner and 10 outer cells, the second walk starts after the delay of 5
    // moves and arrival is set by 14.
    const int innerCells = leaveInnerRing();
    const int outerCells = getLandsDifference(current().placeIndex, cell, true);
    sendToAll(Commands::GOTOLAND_RESPONSE, GoToLandCmd(currentID(), cell, cell == JAIL_CELL),
              SEE_CARD_TIMEOUT + getDelayByNumMoves(innerCells + 1));
    place(current(), cell);
    // place sets the cell but no sentence, so jail needs imprison as well.
    if (cell == JAIL_CELL)
        imprison(currentID());
    const int arrival = SEE_CARD_TIMEOUT + getDelayByNumMoves(innerCells + outerCells);
    game.broadcasts.sendPlayersMoney(arrival);
    game.turn.sendFinishTurnCmd(arrival);
}

/// The first land ahead when none is free. From the outer ring the search takes in the inner one before it wraps.
int Moves::getFirstUnownedLandID(int fromLandID) const {
    // A pawn on the inner ring searches that ring alone, so the cells are counted from the first
    // inner one.
    const int firstCell = isInner(fromLandID) ? OUTER_CELLS : 0;
    const int numCells = game.estate.board().size() - firstCell;
    const int offset = ahead(fromLandID, 1) - firstCell;
    int firstLand = NO_CELL;
    for (int step = 0; step < numCells; ++step) {
        // Wraps within the searched range. With firstCell 40, numCells 24 and offset 23, the steps
        // look at 63, then 40, then 41.
        const int cell = firstCell + (offset + step) % numCells;
        const Property* land = game.estate.at(cell);
        if (!land || !land->isLand())
            continue;
        if (land->ownerID == BANK)
            return cell;
        // Remembers the nearest land that has an owner, as the answer when no free one turns up.
        // Without any land the result is NO_CELL.
        if (firstLand == NO_CELL)
            firstLand = cell;
    }
    return firstLand;
}

/// The cell itself when the ring has no such station.
int Moves::getNextStationLandID(int boardIndex, bool owned) const {
    const bool tracesScan = isInner(boardIndex);
    // Starts one cell ahead and stops on coming back round, so a pawn standing on a station is not
    // sent to that same station while another one qualifies.
    for (int cell = ahead(boardIndex, 1); cell != boardIndex; cell = ahead(cell, 1)) {
        if (tracesScan)
            trace("PROP ID: ", game.estate.board().getPropertyNameByIndex(cell));
        const Property* station = game.estate.at(cell);
        if (station && station->isStation() && (!owned || station->ownerID != BANK)) {
            if (tracesScan && owned)
                trace("RETURNING #########: ", cell);
            return cell;
        }
    }
    return boardIndex;
}

} // namespace Varlo::Server
