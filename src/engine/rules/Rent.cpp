/*
 * Works out what a property costs its visitor and collects it. Both entry points skip the
 * visitor's own side's property, pass the rest to collect with their own delays, and end the turn
 * unless the payment has won the game. collect reads the olympics and lightning marks through
 * getLandRent before it uses them up, so that order must stay.
 */
#include "engine/rules/Rent.h"

#include "engine/rules/Game.h"

namespace Varlo::Server {

namespace {

/// Times the dice, by the number of companies held.
constexpr int COMPANY_FACTORS[] = {4, 10, 25, 50};

} // namespace

int Rent::getLandRent(const Property& property) const {
    if (property.isMortaged)
        return 0;
    int rent = property.isLand()      ? landRent(property)
               : property.isStation() ? stationRent(property)
                                      : companyRent(property);
    // Whole numbers are rounded down at each step. With both marks on the cell, a rent of 25
    // becomes 37 and then 18.
    if (property.cell == game.marks.olympicsLandID())
        rent = rent * 3 / 2;
    if (property.cell == game.marks.lightingLandID())
        rent = rent / 2;
    return rent;
}

int Rent::landRent(const Property& land) const {
    // A complete group doubles the rent of bare land alone; from level 1 on, the table's value
    // stands.
    return land.rents[land.level()] * (land.level() == 0 && isGroupComplete(land) ? 2 : 1);
}

// In a team game the first land may be a team-mate's, but the last two of three must have one owner.
bool Rent::isGroupComplete(const Property& land) const {
    const Properties group = game.estate.getLandsByColor(land.colorID);
    // In a group of two, the second land is also the last, so the team test decides alone.
    return group.size() >= 2 && game.roster.isSameTeam(group[0]->ownerID, group[1]->ownerID) &&
           group[1]->ownerID == group.back()->ownerID;
}

int Rent::stationRent(const Property& station) const {
    // The owner's getLandsByTypeAndOwner("station"), less the mortgaged ones.
    const auto isOpenStation = [](const Property* held) { return held->isStation() && !held->isMortaged; };
    // The station itself is open, as getLandRent has already returned for a mortgaged one, so the
    // count is at least 1 and the index starts at 0.
    return station.rents[std::ranges::count_if(game.estate.getPlayerProperties(station.ownerID), isOpenStation) - 1];
}

int Rent::companyRent(const Property& company) const {
    const auto held = std::ranges::count_if(game.estate.getPlayerProperties(company.ownerID), &Property::isCompany);
    // Two companies and a roll of 7 give 7 * 10 = 70. Mortgaged companies count towards the
    // factor, unlike mortgaged stations.
    return game.dice.last().sum() * COMPANY_FACTORS[held - 1];
}

void Rent::payOnLanding(const Property& property) {
    const bool isOwn = game.estate.owns(currentID(), property);
    if (isOwn)
        log("[INFO] landing on my land plr:", currentID());
    const bool isGameWon = !isOwn && collect(property, 1, 0, 1000);
    // An active shield ends with this landing, even on the player's own land where it saved
    // nothing.
    current().immunityActive = false;
    if (!isGameWon)
        game.turn.sendFinishTurnCmd(isOwn ? OWN_LAND_PAUSE : RENT_NOTICE_TIME);
}

void Rent::payAfterCard(const Property& property, bool doubledRent, int arrival) {
    if (game.estate.owns(currentID(), property))
        game.turn.sendFinishTurnCmd(arrival);
    else if (!collect(property, doubledRent ? 2 : 1, arrival + 1000, arrival + 1500))
        game.turn.sendFinishTurnCmd(arrival + RENT_NOTICE_TIME);
}

bool Rent::collect(const Property& property, int multiplier, int noticeDelay, int moneyDelay) {
    const int ownerID = game.estate.getLandOwnerID(property);
    PlrData& owner = data(ownerID);
    PlrData& visitor = current();
    // An owner in jail earns nothing unless the rules allow it; the multiplier applies after the
    // marks.
    int rent = owner.inJail() && !game.rules.receiveRentInJail ? 0 : getLandRent(property) * multiplier;
    // A shield is used up here when there is rent to waive. A zero rent leaves it.
    if (rent > 0 && visitor.immunityActive) {
        visitor.hasImmunity = visitor.immunityActive = false;
        rent = 0;
    }
    // Must follow getLandRent, which needs the marks still in place. They are spent even when the
    // rent came to 0.
    const bool isOlympic = game.marks.useOlympics(property.cell);
    const bool isLighting = game.marks.useLighting(property.cell);
    // Sent for a zero rent too, so the players see why nothing was paid.
    sendToAll(Commands::PAY_RENT_RESPONSE, PayRentCmd(property.cell, ownerID, currentID(), rent, isOlympic, isLighting),
              noticeDelay);
    if (rent == 0)
        return false;

    // The money changes hands now; moneyDelay holds back just the display.
    game.roster.transfer(currentID(), ownerID, rent);
    visitor.rentsPaidStats = limited(visitor.rentsPaidStats + rent);
    owner.rentsReceivedStats = limited(owner.rentsReceivedStats + rent);
    game.broadcasts.sendPlayersMoney(moneyDelay);
    // Checked after the transfer and the statistics, so that both win conditions see this payment.
    return game.ending.capitalWinCheck() || game.ending.rentalWinCheck();
}

} // namespace Varlo::Server
