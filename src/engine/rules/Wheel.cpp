/*
 * Draws a slot, lets the wheel turn and then applies the slot to the current player. onSpin
 * settles the result at once but leaves handleWheel to run after SPIN_TIME; handleWheel reads the
 * slot's text and picks one effect. The effects written here change the state, tell the boards and
 * end in sendFinishTurnCmd, without which the turn would stand still.
 */
#include "engine/rules/Wheel.h"

#include "engine/rules/Game.h"

namespace Varlo::Server {

namespace {

constexpr int GIFT = 100;

/// The wheel picks the properties furthest round the board.
std::vector<int> furthest(const Properties& properties, std::size_t count) {
    std::vector<int> cells = Utils::sortDescendingIntArray(cellsOf(properties));
    // The smaller count matters, as resize would otherwise pad the list with zeros: one property
    // and a count of 2 would add cell 0.
    cells.resize(std::min(count, cells.size()));
    return cells;
}

} // namespace

void Wheel::onSpin(int senderID, const WheelRequest& request) {
    const Code code = game.prompt.awaits(senderID, Phase::Wheel) ? ACCEPTED : ERRCODE_NOT_YOUR_TURN;
    if (!accepts(senderID, Commands::WHEEL_RESPONSE, code))
        return;
    // The slot is drawn here and not taken from the request, whose percents are only passed on to
    // the boards.
    const int slot = game.random.Next(WHEEL_OF_FORTUNE_INDEX_MAP.size());
    game.prompt.takeEffectAfter(SPIN_TIME, [this, slot] { handleWheel(WHEEL_OF_FORTUNE_INDEX_MAP[slot]); });
    sendToAll(Commands::PLAYER_WHEELED, PlayerWheeled(slot, request.percents));
}

void Wheel::handleWheel(std::string_view slot) {
    game.strategyCards.spendWheel();
    // Text that parses as a number is an amount of money; the rest is matched by name.
    // "bankruptcy" takes a fifth, rounded down, so 1234 becomes 988. The last branch takes
    // whatever is left: "mortgage" mortgages, and any other text redeems.
    if (const std::optional<int> amount = Utils::tryParseInt(slot))
        game.cards.cardMoneyTransfer(*amount, 0);
    else if (slot == "bankruptcy")
        setMoney(current().money - current().money / 5);
    else if (slot == "=1000")
        setMoney(1000);
    else if (slot == "get100")
        takeFromRichest();
    else if (slot == "give100")
        giveToPoorest();
    else if (slot == "jail")
        game.moves.escortToJail(currentID(), 0);
    else if (slot == "gotoP")
        goToParking();
    else if (slot == "+land")
        winLand();
    else if (slot == "+2houses")
        changeBuildings(+1);
    else if (slot == "-2houses")
        changeBuildings(-1);
    else
        changeMortgage(slot == "mortgage");
}

void Wheel::setMoney(int amount) {
    game.roster.setMoney(currentID(), amount);
    finishWithMoney();
}

// Even if it is bankrupt.
void Wheel::takeFromRichest() {
    // Among equals the first in the roster is taken. There must be another player, for the result
    // is used without a test.
    const ServerPlayer* richest = nullptr;
    for (const ServerPlayer& other : game.roster)
        if (!isTurnOf(other.id) && (!richest || other.customData.money > richest->customData.money))
            richest = &other;
    game.roster.transfer(richest->id, currentID(), GIFT);
    finishWithMoney();
}

void Wheel::giveToPoorest() {
    const ServerPlayer* poorest = nullptr;
    for (const ServerPlayer& other : game.roster) {
        // A bankrupt player is passed over, or its low balance could make it the poorest. One
        // other solvent player must exist.
        const bool isCandidate = !isTurnOf(other.id) && !other.customData.bancrpted;
        if (isCandidate && (!poorest || other.customData.money < poorest->customData.money))
            poorest = &other;
    }
    game.roster.transfer(currentID(), poorest->id, GIFT);
    finishWithMoney();
}

void Wheel::goToParking() {
    // Read before the move, which changes placeIndex; the walking times and the start bonus depend
    // on the old place.
    const int from = current().placeIndex;
    const int arrival = Moves::walkTime(from, PARKING_CELL);
    game.moves.movePlayerOnBoard(currentID(), PARKING_CELL, 0);
    if (game.landing.parkingPays()) {
        // From the parking cell or beyond, the way there leads round past the start. The new money
        // is shown when the pawn gets to the start, not when it sets out.
        if (from >= PARKING_CELL) {
            // The wheel's way to the parking leaves the jail record alone.
            game.landing.payStartBonus(START_BONUS, true);
            game.broadcasts.sendPlayersMoney(Moves::walkTime(from, START_CELL));
        }
        game.landing.collectParkingMoney(arrival);
    }
    game.turn.sendFinishTurnCmd(arrival + PARKING_PAUSE);
}

void Wheel::winLand() {
    // If the bank has nothing left, no land is won, but the turn still goes on after the same
    // pause.
    if (const Properties unsold = game.estate.getPlayerProperties(BANK); !unsold.empty()) {
        const int cell = pickOne(game.random, unsold)->cell;
        game.estate.at(cell)->ownerID = currentID();
        sendToAll(Commands::PLAYER_OWNED_LAND_RESPONSE, PlayerOwnedLandCmd(currentID(), cell, 0));
        game.broadcasts.sendPlayersProperties(0);
    }
    game.turn.sendFinishTurnCmd(PRIZE_NOTICE_TIME);
}

void Wheel::changeBuildings(int change) {
    const Properties owned = game.estate.getPlayerProperties(currentID());
    // The change is one level on each of up to two properties, never two levels on one. With
    // buildable cells 6, 8 and 9, cells 9 and 8 gain a level each. No price is paid or refunded.
    for (const int cell : furthest(change > 0 ? Estate::buildable(owned) : Estate::sellable(owned), 2)) {
        Property& land = *game.estate.at(cell);
        land.setLevel(land.level() + change);
        if (change > 0)
            sendToAll(Commands::PLAYER_BUILT, PlayerBuiltCmd(currentID(), land.id));
        else
            sendToAll(Commands::PLAYER_SOLD_RESPONSE, PlayerSoldCmd(currentID(), land.id));
    }
    finishWithProperties();
}

// No money changes hands either way.
void Wheel::changeMortgage(bool mortaging) {
    const Properties owned = game.estate.getPlayerProperties(currentID());
    const std::vector<int> cells = furthest(mortaging ? Estate::mortgageable(owned) : Estate::redeemable(owned), 1);
    // With no property to change, no board is told anything and the turn goes on at once.
    if (cells.empty())
        return game.turn.sendFinishTurnCmd(0);
    game.estate.at(cells.front())->isMortaged = mortaging;
    sendToAll(Commands::PLAYER_MORTAGED_RESPONSE, PlayerMortagedCmd(currentID(), cells.front(), mortaging));
    finishWithProperties();
}

// Change the money before calling this, since sendFinishTurnCmd looks at the debt to decide how
// the turn goes on.
void Wheel::finishWithMoney() {
    game.broadcasts.sendPlayersMoney(0);
    game.turn.sendFinishTurnCmd(0);
}

void Wheel::finishWithProperties() {
    game.broadcasts.sendPlayersProperties(0);
    game.broadcasts.sendPlayOptions(currentID());
    game.turn.sendFinishTurnCmd(0);
}

} // namespace Varlo::Server
