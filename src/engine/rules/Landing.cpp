/*
 * Carries out what the cell where the current player's pawn stops has in store. arriveAfter waits
 * for the walk to end and calls gotoPlace, which pays for passing the start, deals with marks and
 * then visits a property or a special place. The visit hands control on to rent, the auction, the
 * cards or a prompt, or else finishes the turn. Taxes can fill m_freeParkingMoney, which a later
 * visit to the parking empties.
 */
#include "engine/rules/Landing.h"

#include "engine/rules/Game.h"

namespace Varlo::Server {

namespace {

constexpr int HIGH_TAX = 200;
constexpr int LOW_TAX = 100;

} // namespace

void Landing::arriveAfter(int delay, int oldPlace, int moveTo, bool goingForward) {
    // The gotoPlaceTimer. No pawn walks while another does, so none is pending to be disposed of.
    game.prompt.continueAfter(delay, [=, this] { gotoPlace(oldPlace, moveTo, goingForward); });
}

void Landing::payStartBonus(int amount, bool keepsJailRecord) {
    game.roster.addMoney(currentID(), amount);
    // Dice::throwDice reads this count too: at 0 it no longer keeps the player's throw off the
    // go-to-jail cell.
    if (!keepsJailRecord)
        current().jailEntrances = 0;
}

bool Landing::parkingPays() const {
    return game.rules.profitFreeParking && m_freeParkingMoney > 0;
}

void Landing::collectParkingMoney(int delay) {
    // The pot is emptied as it is paid out, so it cannot be paid twice. The delay holds back the
    // message, not the money.
    game.roster.addMoney(currentID(), std::exchange(m_freeParkingMoney, 0));
    game.broadcasts.sendPlayersMoney(delay);
}

void Landing::gotoPlace(int oldPlace, int moveTo, bool goingForward) {
    const std::string_view name = game.estate.board().getPropertyNameByIndex(moveTo);
    log("[INFO] GOTO PLACE: old: ", oldPlace, " new: ", moveTo, " isForward: ", goingForward, " propType: ", name);
    // A forward move to a lower number has passed or reached the start: from 38 to 4 pays, from 4
    // to 10 does not. Numbers are compared within one road, so a change between the inner and
    // outer road pays nothing here.
    if (goingForward && moveTo < oldPlace && isInner(moveTo) == isInner(oldPlace)) {
        payStartBonus(isInner(moveTo) ? INNER_START_BONUS : START_BONUS);
        game.broadcasts.sendPlayersMoney(0);
    }
    game.marks.catchVisitor(moveTo, 0);
    if (const Property* property = game.estate.at(moveTo))
        visitProperty(*property, moveTo);
    else
        visitSpecialPlace(name);
}

void Landing::visitProperty(const Property& property, int cell) {
    // This includes the player's own properties.
    if (property.ownerID != BANK)
        return game.rent.payOnLanding(property);
    log("[INFO] player arrived at unowed land:", cell, " plr:", currentID());
    // Offers the property under its main cell, which can differ from the cell the pawn stands on
    // at a station with two.
    game.auction.sendBuyAuctionCmd(property.cell, 0);
}

// The places that return early see to the rest of the turn themselves. All others, among them a
// parking that pays nothing, fall through to the finish of the turn at the end.
void Landing::visitSpecialPlace(std::string_view name) {
    if (name == "chance")
        return game.cards.drawChance();
    if (name == "chest")
        return game.cards.drawCommunity();
    if (name == "wheel")
        return game.prompt.ask(Phase::Wheel, 0);
    if (name == "roulette")
        return game.prompt.ask(Phase::Roulette, 0);
    if (name == "prison")
        return goToPrison();

    if (name == "tax1")
        payTax(HIGH_TAX, false);
    else if (name == "tax2")
        payTax(LOW_TAX, game.rules.profitFreeParking);
    else if (name == "parking" && parkingPays())
        collectParkingMoney(0);
    game.turn.sendFinishTurnCmd(0);
}

void Landing::payTax(int amount, bool feedsParking) {
    game.roster.addMoney(currentID(), -amount);
    // With the rule on, three visits to tax2 put 300 into the pot; tax1 adds nothing to it.
    if (feedsParking)
        m_freeParkingMoney = limited(m_freeParkingMoney + amount);
    game.broadcasts.sendPlayersMoney(0);
}

void Landing::goToPrison() {
    game.moves.imprison(currentID());
    ++current().numJailVisitsStats;
    sendToAll(Commands::GOTOPRISON_RESPONSE, GoToLandCmd(currentID(), JAIL_CELL, true));
    // The finish waits until the boards have shown the walk to jail.
    game.turn.sendFinishTurnCmd(WALK_TO_PRISON_TIME);
}

} // namespace Varlo::Server
