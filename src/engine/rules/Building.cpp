/*
 * Carries out an owner's requests to build, to sell buildings, to mortgage and to redeem. Each
 * handler looks the property up, lets a check pick a code without changing anything, and only then
 * moves money, changes the property and shows the new standing. Selling and mortgaging note
 * beforehand whether the player was in debt, because afterRaisingCash() has to recognise the
 * moment the debt is gone. Building is for the player whose turn it is, while the current bidder
 * of an auction may raise cash as well.
 */
#include "engine/rules/Building.h"

#include "engine/rules/Game.h"

namespace Varlo::Server {

namespace {

/// The mortgage value and a tenth.
int redemptionCost(const Property& property) {
    // Reckoned in tenths to stay in whole numbers: a mortgage of 60 gives 660 and so costs 66. For
    // 75 the product is 825, and RoundOff settles which way it goes before the division.
    return Utils::RoundOff(property.mortage * 11, 10) / 10;
}

} // namespace

int Building::nextBuildingCost(const Property& land) const {
    const int cost = land.numHouses < MAX_HOUSES ? land.houseCost : land.hotelCost;
    // The cast drops the fraction: a cost of 25 at a multiplier of 1.5 is 37.5 and becomes 37.
    return static_cast<int>(m_housePriceMultiplier * static_cast<float>(cost));
}

bool Building::mayRaiseCash(int playerID) const {
    return isTurnOf(playerID) || playerID == game.auction.currentBidderID();
}

std::vector<int> Building::groupLevels(int playerID, const Property& land) const {
    std::vector<int> levels;
    for (const Property* neighbour : game.estate.getLandsByColor(land.colorID))
        if (game.estate.owns(playerID, *neighbour))
            levels.push_back(neighbour->level());
    return levels;
}

Rule::Code Building::checkBuild(int senderID, const Property* land) const {
    if (!isTurnOf(senderID))
        return ERRCODE_NOT_YOUR_TURN;
    // A null land slips past this test and is refused by the next one.
    if (land && current().money < nextBuildingCost(*land))
        return ERRCODE_NOT_ENOUGH_MONEY;
    if (!land || !game.estate.owns(senderID, *land))
        return ERRCODE_LAND_OWNED;
    if (!contains(Estate::buildable(game.estate.getPlayerProperties(senderID)), land))
        return ERRCODE_BUILD_IMPOSSIBLE;
    // Ownership has been checked by now, so the list holds at least this land's own level; the
    // minimum of an empty list would be undefined. With levels 1, 1 and 0 only the land at 0 may
    // be built on.
    const bool buildsEvenly = land->level() == std::ranges::min(groupLevels(senderID, *land));
    return buildsEvenly ? ACCEPTED : ERRCODE_BUILD_IMPOSSIBLE;
}

void Building::onBuild(int senderID, const BuildRequestCmd& request) {
    Property* land = game.estate.at(request.landID);
    if (!accepts(senderID, Commands::BUILD_RESPONSE, checkBuild(senderID, land)))
        return;
    sendToAll(Commands::PLAYER_BUILT, PlayerBuiltCmd(senderID, land->id));
    log("[INFO] player BUILD house/hotel at:", land->id, " plr:", senderID);
    // Charged before the level rises, because the cost depends on the houses standing. Afterwards
    // it would be the price of the building that follows.
    game.roster.addMoney(senderID, -nextBuildingCost(*land));
    land->setLevel(land->level() + 1);
    showChange(senderID);
}

Rule::Code Building::checkSell(int senderID, const Property* land) const {
    if (!land)
        return ERRCODE_SELL_IMPOSSIBLE;
    if (!mayRaiseCash(senderID))
        return ERRCODE_NOT_YOUR_TURN;
    if (!game.estate.owns(senderID, *land))
        return ERRCODE_LAND_OWNED;
    if (land->level() == 0)
        return ERRCODE_SELL_IMPOSSIBLE;
    // The mirror of building: with levels 2, 1 and 1 only the land at 2 may sell.
    const bool sellsEvenly = land->level() == std::ranges::max(groupLevels(senderID, *land));
    return sellsEvenly ? ACCEPTED : ERRCODE_SELL_IMPOSSIBLE;
}

void Building::onSell(int senderID, const SellRequestCmd& request) {
    Property* land = game.estate.at(request.landID);
    if (refuses(senderID, Commands::SELL_RESPONSE, checkSell(senderID, land)))
        return;
    const bool wasInDebt = data(senderID).inDebt();
    sendToAll(Commands::PLAYER_SOLD_RESPONSE, PlayerSoldCmd(senderID, land->id));
    log("[INFO] player SELL house/hotel at:", land->id, " plr:", senderID);
    // hasHotel must be read before the level drops. Half the cost comes back, rounded down, so 25
    // returns 12.
    game.roster.addMoney(senderID, (land->hasHotel ? land->hotelCost : land->houseCost) / 2);
    land->setLevel(land->level() - 1);
    showChange(senderID);
    accepts(senderID, Commands::SELL_RESPONSE, ACCEPTED);
    afterRaisingCash(senderID, wasInDebt);
}

Rule::Code Building::checkMortgage(int senderID, const Property* property, bool mortaging) const {
    if (!mayRaiseCash(senderID))
        return ERRCODE_NOT_YOUR_TURN;
    if (!property || !game.estate.owns(senderID, *property))
        return ERRCODE_LAND_OWNED;
    if (property->level() > 0)
        return ERRCODE_MORTAGE_IMPOSSIBLE;
    // The flag is the state asked for, so one check serves both directions and refuses a property
    // that is already there.
    if (property->isMortaged == mortaging)
        return mortaging ? ERRCODE_ALREADY_MORTGAGED : ERRCODE_ALREADY_REDEEMED;
    return ACCEPTED;
}

void Building::onMortgage(int senderID, const MortageRequestCmd& request) {
    Property* property = game.estate.at(request.landID);
    if (const Code code = checkMortgage(senderID, property, request.mortaging); code != ACCEPTED) {
        accepts(senderID, Commands::MORTAGE_RESPONSE, code, MortageResponseCmd());
        return;
    }
    const bool wasInDebt = data(senderID).inDebt();
    // Redeeming may run the owner into debt.
    game.roster.addMoney(senderID, request.mortaging ? property->mortage : -redemptionCost(*property));
    property->isMortaged = request.mortaging;
    sendToOthers(senderID, Commands::PLAYER_MORTAGED_RESPONSE,
                 share(PlayerMortagedCmd(senderID, property->cell, request.mortaging)));
    showChange(senderID);
    accepts(senderID, Commands::MORTAGE_RESPONSE, ACCEPTED, MortageResponseCmd(request.mortaging));
    afterRaisingCash(senderID, wasInDebt);
}

void Building::showChange(int playerID) const {
    game.broadcasts.sendStandings();
    game.broadcasts.sendPlayOptions(playerID);
}

void Building::afterRaisingCash(int playerID, bool wasInDebt) {
    // Only the step out of debt counts. A player who owes 80 and raises 50 is still in debt, and
    // nothing happens; the next 50 clears it and calls debtPaid(). If capitalWinCheck() returns
    // true, the call is left out.
    if (!game.ending.capitalWinCheck() && wasInDebt && !data(playerID).inDebt())
        game.turn.debtPaid(playerID);
}

} // namespace Varlo::Server
