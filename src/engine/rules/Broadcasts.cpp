/*
 * Builds the commands that describe the game from the roster, the estate, the turn and the rules,
 * and sends them to one player or to all. The building methods only read the game, so whoever
 * changes money or ownership must do so before calling here, or the players are shown the old
 * state. The send methods are thin wrappers around those builders.
 */
#include "engine/rules/Broadcasts.h"

#include "engine/rules/Game.h"

namespace Varlo::Server {

namespace {

// customData is left out on purpose of this row: money travels through money(), colour and team
// through settings().
PlayerInfo toPlayerInfo(const ServerPlayer& player) {
    return {.id = player.id,
            .nickname = player.nickname,
            .externalID = player.externalID,
            .gender = player.gender,
            .vip = player.vip,
            .client = player.client,
            .avatar = player.avatar,
            .extras = player.extras,
            .rank = player.rank};
}

// The key made from the cell goes out as id, while the property's own id goes out as name.
// Requests and option lists that work with cells match the former.
PropertyCmd toCmd(const Property& property) {
    return {.id = placeKey(property.cell),
            .name = property.id,
            .type = property.type,
            .colorID = property.colorID,
            .rents = property.rents,
            .mortage = property.mortage,
            .houseCost = property.houseCost,
            .hotelCost = property.hotelCost,
            .numHouses = property.numHouses,
            .hasHotel = property.hasHotel,
            .isMortaged = property.isMortaged,
            .ownerID = property.ownerID,
            .companyType = property.companyType};
}

std::vector<std::string> placeKeys(const Properties& properties) {
    std::vector<std::string> keys;
    keys.reserve(properties.size());
    for (const Property* property : properties)
        keys.push_back(placeKey(property->cell));
    return keys;
}

} // namespace

void Broadcasts::sendPlayersMoney(int delay) const {
    // The command is built at once and the delay only holds back its sending. Money that changes
    // in the meantime is not in it.
    sendToAll(Commands::UPDATE_MONEY_RESPONSE, money(), delay);
}

void Broadcasts::sendPlayersProperties(int delay) const {
    trace("Sending players props..");
    sendToAll(Commands::UPDATE_PROPERTIES_RESPONSE, getPropertiesCommandData(), delay);
    trace("Players props sent delay: ", delay);
}

void Broadcasts::sendStandings() const {
    sendPlayersMoney(0);
    sendPlayersProperties(0);
}

void Broadcasts::sendPlayOptions(int playerID, int delay) const {
    // A robot looks at the game itself when it decides.
    if (!isRobot(playerID))
        sendTo(playerID, Commands::PLAY_OPTIONS_RESPONSE, getPlayOptions(playerID), delay);
}

PlayersInfoCmd Broadcasts::playersInfo() const {
    std::vector<PlayerInfo> rows;
    for (const ServerPlayer& player : game.roster)
        rows.push_back(toPlayerInfo(player));
    return {std::move(rows), game.estate.board().name()};
}

StartCmd Broadcasts::settings() const {
    const RoomRules& rules = game.rules;
    StartCmd start;
    // 0 tells the players that there is no time limit, in step with AnswerTimer, which arms
    // nothing without this option.
    start.timeToThink = game.options.isBluetooth ? TIME_TO_THINK : 0;
    // The places come from the turn, the colours and teams below from the roster. Rows must
    // therefore be matched by player id and not by position.
    start.places = game.turn.places();
    for (const ServerPlayer& player : game.roster) {
        start.playerColors.push_back({player.id, player.customData.colorID});
        // The list stays empty in a game without teams.
        if (rules.isTeams)
            start.teams.push_back({player.id, player.customData.teamID});
    }
    start.jailRent = rules.receiveRentInJail;
    start.preboughtLands = rules.preboughtLands;
    start.isFastGame = rules.fastMode;
    start.speedDice = rules.speedDice;
    start.auctionMode = rules.auctionMode;
    start.strategyCards = rules.strategyCards;
    start.capitalWin = rules.capitalWin;
    start.rentalWin = rules.rentalWin;
    start.isTeams = rules.isTeams;
    return start;
}

UpdateMoneyCmd Broadcasts::money() const {
    std::vector<PlayerMoneyCmd> rows;
    rows.reserve(game.roster.size());
    // The roster keeps bankrupt players, so they have a row too, and the bancrpted flag tells them
    // apart.
    for (const ServerPlayer& player : game.roster) {
        const PlrData& state = player.customData;
        rows.push_back({player.id, static_cast<float>(state.money), state.bancrpted, state.rentsReceivedStats});
    }
    return {std::move(rows), game.landing.freeParkingMoney()};
}

// BANK is accepted as an owner like a player's id and selects the properties nobody has bought.
// Counting first lets the list be allocated once.
std::vector<PropertyCmd> Broadcasts::propertyRows(int ownerID) const {
    std::vector<PropertyCmd> rows;
    rows.reserve(std::ranges::count(game.estate.all(), ownerID, &Property::ownerID));
    for (const Property& property : game.estate.all())
        if (property.ownerID == ownerID)
            rows.push_back(toCmd(property));
    return rows;
}

UpdatePropertiesCmd Broadcasts::getPropertiesCommandData() const {
    std::vector<PlayerPropertiesCmd> players;
    players.reserve(game.roster.size());
    for (const ServerPlayer& player : game.roster)
        players.push_back({player.id, propertyRows(player.id)});
    // The bank's rows go in a field of their own. With three players on the roster, propertyRows()
    // runs four times.
    return {std::move(players), propertyRows(BANK)};
}

PlayOptionsCmd Broadcasts::getPlayOptions(int playerID) const {
    // The player's properties are gathered once and then filtered in four ways, so the four lists
    // agree with each other.
    const Properties owned = game.estate.getPlayerProperties(playerID);
    PlayOptionsCmd options;
    options.buildOnLands = placeKeys(Estate::buildable(owned));
    options.sellOnLands = placeKeys(Estate::sellable(owned));
    options.mortageAvailableLands = placeKeys(Estate::mortgageable(owned));
    options.unmortageAvailableLands = placeKeys(Estate::redeemable(owned));
    options.travelAvailableLands = placeKeys(game.actions.travelDestinations(playerID));
    // These flags are derived from the lists, so the lists have to be filled first. canBuild is
    // false exactly when buildOnLands is empty.
    options.canBuild = !options.buildOnLands.empty();
    options.canSell = !options.sellOnLands.empty();
    options.canMortage = !options.mortageAvailableLands.empty();
    options.canUnmortage = !options.unmortageAvailableLands.empty();
    // Unlike the flags above, this one is asked of the actions and not read off the list of
    // destinations.
    options.canTravel = game.actions.canTravel(playerID);
    return options;
}

// Whether rolling is enabled is the caller's decision; the rest is read from the player whose turn
// it is.
CurrentPlayerCmd Broadcasts::currentPlayer(bool enableRoll) const {
    return {currentID(), enableRoll, current().inJail(), current().hasJailCard};
}

} // namespace Varlo::Server
