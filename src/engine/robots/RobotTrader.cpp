/*
 * Finds deals for a robot whose turn is ending, and judges those offered to it. seekDeal looks
 * first for a land that completes a group and then for a station; another robot sells at once
 * through trade.settle, while a person gets an offer and the turn is parked until the answer. The
 * two kinds of offer look from opposite sides: pay and give in a TradeOfferRequestCmd are the
 * sender's, whereas in a CurrentPlayerOffer they are those of the player who receives it.
 */
#include "engine/robots/RobotTrader.h"

namespace Varlo::Server {

namespace {

// TEMPERS is indexed by robotLevel, so its rows must keep the order of the levels.
struct Temper {
    /// What a trade may cost it when both sides complete a group.
    int tolerance;
    /// In tenths of what it gives: its price for completing only the other's group, and for a plain trade.
    int groupFactor;
    int plainFactor;
    /// It never asks more than this for completing a group; seven tenths of it a land when it gives several.
    int groupPriceCap;
    /// With more stations than this it parts with none.
    int maxStationsToGive;
};

// clang-format off
constexpr Temper TEMPERS[] = {
    /* easy   */ {  0, 10, 10, 450, 3},
    /* medium */ {200, 15, 13, 500, 2},
    /* hard   */ {300, 22, 16, 600, 1},
};

// A robot is paid the first price; a person is offered a random sum between the other two.
struct StationPrices {
    int fromRobot;
    int lowestOffer;
    int highestOffer;
};

/// By the number of stations it holds, from one.
constexpr StationPrices STATION_PRICES[] = {
    {250, 200, 400},
    {300, 250, 400},
    {400, 300, 600},
};
// clang-format on

/// With less it would rather pay with a spare property.
constexpr int PAYS_CASH_FROM = 800;

int landPrice(const Property& land) {
    return 4 * land.mortage;
}

/// Robots approach only the people on the first four seats of this device.
bool takesOffers(int playerID) {
    return playerID >= SinglePlayerServer::PLAYER_ID && playerID <= SinglePlayerServer::PLAYER_ID + 3;
}

template <class Cells>
std::string cellsText(const Cells& cells) {
    std::string text;
    for (const int cell : cells)
        text += (text.empty() ? "" : ",") + std::to_string(cell);
    return text;
}

} // namespace

RobotTrader::Outcome RobotTrader::seekDeal() {
    const Outcome outcome = seekLand();
    return outcome == NOTHING ? seekStation() : outcome;
}

std::vector<int> RobotTrader::opponents() const {
    std::vector<int> ids;
    // Nothing else leaves out the robot itself, so isSameTeam has to count a player as of its own
    // team.
    for (const ServerPlayer& player : game.roster)
        if (!player.customData.bancrpted && !game.roster.isSameTeam(id, player.id))
            ids.push_back(player.id);
    return ids;
}

RobotTrader::Outcome RobotTrader::seekLand() {
    const Properties props = owned();
    const Properties almostComplete = getAlmostNeighbourhoodProps(props);
    // A robot with two groups or more looks for no further land.
    if (almostComplete.empty() || getNumNeighbourhoods(props) > 1)
        return NOTHING;
    for (const int ownerID : opponents()) {
        const Properties theirs = game.estate.getPlayerProperties(ownerID);
        for (const Property* own : almostComplete) {
            const auto found = std::ranges::find(theirs, own->colorID, &Property::colorID);
            // The robot must keep something after the price: a land of mortage 100 costs 400 and
            // needs at least 401, even if the offer would later be paid with a land.
            if (found == theirs.end() || landPrice(**found) >= self.money)
                continue;
            const Property& wanted = **found;
            if (isRobot(ownerID))
                return buyFromRobot(ownerID, wanted, landPrice(wanted));
            if (takesOffers(ownerID) && !hasBeenRefused(wanted))
                return ask(offerForLand(ownerID, wanted), wanted);
        }
    }
    return NOTHING;
}

RobotTrader::Outcome RobotTrader::seekStation() {
    const std::size_t held = getPlayerStations(owned()).size();
    if (held < 1 || held > std::size(STATION_PRICES))
        return NOTHING;
    const StationPrices& prices = STATION_PRICES[held - 1];
    // Demands half as much again as the robot price: with two stations the price is 300 and the
    // robot needs more than 450.
    if (prices.fromRobot * 3 / 2 >= self.money)
        return NOTHING;

    Outcome outcome = NOTHING;
    for (const int ownerID : opponents()) {
        const Properties stations = getPlayerStations(game.estate.getPlayerProperties(ownerID));
        if (stations.size() != 1)
            continue;
        const Property& wanted = *stations.front();
        if (isRobot(ownerID))
            return buyFromRobot(ownerID, wanted, prices.fromRobot);
        if (!takesOffers(ownerID))
            continue;
        if (!hasBeenRefused(wanted))
            return ask(cashOffer(ownerID, wanted, game.random.between(prices.lowestOffer, prices.highestOffer)),
                       wanted);
        // A station refused before still counts as asked, so RobotSteward skips redeeming and
        // travelling, while the search goes on with the other opponents.
        outcome = ASKED;
    }
    return outcome;
}

RobotTrader::Outcome RobotTrader::buyFromRobot(int sellerID, const Property& property, int price) {
    trace(property.isStation() ? "[RO]Station Deal with robot done" : "[RO]Deal with robot done");
    // Written from the seller's side: it receives the price and gives the cell. The seller's likes
    // is not consulted.
    game.trade.settle({.fromPlayer = id, .toPlayer = sellerID, .receive = price, .give = {property.cell}});
    return BOUGHT;
}

bool RobotTrader::hasBeenRefused(const Property& property) const {
    return contains(self.robotNotOfferAgain, property.id);
}

// Its best argument is the land that the person needs.
TradeOfferRequestCmd RobotTrader::offerForLand(int ownerID, const Property& wanted) const {
    const Properties props = owned();
    for (const Property* theirs : getAlmostNeighbourhoodProps(game.estate.getPlayerProperties(ownerID))) {
        trace("[RO]HUMAN NEEDS ", theirs->colorID);
        const auto needed = std::ranges::find(props, theirs->colorID, &Property::colorID);
        if (theirs->colorID == wanted.colorID || needed == props.end())
            continue;
        trace("[RO]I can give him");
        // It asks for the difference when its own land is dearer, and adds no cash when it is
        // cheaper: with mortages of 150 against 100 it asks 600 - 400 = 200.
        return {ownerID, 0, std::max(landPrice(**needed) - landPrice(wanted), 0), {(*needed)->cell}, {wanted.cell}};
    }
    // A price of 160 becomes 200 and one of 600 becomes 500.
    return cashOffer(ownerID, wanted, std::clamp(landPrice(wanted), 200, 500));
}

TradeOfferRequestCmd RobotTrader::cashOffer(int ownerID, const Property& wanted, int price) const {
    const Properties singles = getSinglePropsOrCompany(owned());
    trace("[RO]iRobotSingles: ", cellsText(cellsOf(singles)), "| len: ", singles.size());
    if (self.money >= PAYS_CASH_FROM || singles.empty())
        return {ownerID, price, 0, {}, {wanted.cell}};
    trace(wanted.isStation() ? "[RO]Lets get rand land to offer for the station" : "[RO]Lets get rand land");
    const Property* spare = pickOne(game.random, singles);
    trace(wanted.isStation() ? "[RO]Robot is paying Station with land " : "[RO]Robot is paying with land ", spare->id);
    trace("Robot propose (int) ", spare->cell);
    return {ownerID, 0, 0, {spare->cell}, {wanted.cell}};
}

RobotTrader::Outcome RobotTrader::ask(const TradeOfferRequestCmd& offer, const Property& wanted) {
    trace(wanted.isStation() ? "[RO]Station DEAL WITH HUMAN FOUND" : "[RO]DEAL WITH HUMAN FOUND");
    trace("[RO]Offer to human sent: pay:", offer.pay, " give:", cellsText(offer.give), " receive:", offer.receive,
          " get:", cellsText(offer.get));
    trace("[RO]First time ask");
    send(offer);
    // The engine refuses an offer that either side cannot pay, and then there is nothing to wait for.
    if (game.trade.offer()) {
        trace("[RO]Robot sent the offer to human and will finish turn later");
        // The id goes along so that Robots can note it as refused if the person says no.
        game.robots.parkTurn(wanted.id);
    }
    trace("[RO] About to End turn");
    return ASKED;
}

Properties RobotTrader::propertiesAt(const std::vector<int>& cells) const {
    Properties properties;
    for (const int cell : cells)
        properties.push_back(game.estate.at(cell));
    return properties;
}

bool RobotTrader::likes(const CurrentPlayerOffer& offer) const {
    if (game.roster.isSameTeam(id, offer.fromPlayer))
        return false;
    const Temper& temper = TEMPERS[self.robotLevel];
    const Properties props = owned();
    const Properties gets = propertiesAt(offer.get);
    const Properties gives = propertiesAt(offer.give);
    const std::int64_t in = offer.receive + getLandsCost(gets);
    const std::int64_t out = offer.pay + getLandsCost(gives);
    const int ownGain = getNeighbDifference(props, gets, gives);
    // The lists are swapped, since what the robot gives is what the other player gets.
    const bool otherGains = getNeighbDifference(game.estate.getPlayerProperties(offer.fromPlayer), gives, gets) > 0;

    // When both complete a group, a hard robot accepts a loss of up to 299; when it alone does,
    // lands worth 200 justify giving up to 400 in total.
    if (ownGain > 0)
        return in >= out || (otherGains ? out - in < temper.tolerance : 2 * getLandsCost(gets) >= out);
    const bool keepsStations = std::ssize(getPlayerStations(props)) > temper.maxStationsToGive;
    if (ownGain < 0 || (keepsStations && !getPlayerStations(gives).empty()))
        return false;
    if (otherGains) {
        // Three lands from a hard robot have a cap of 3 * 600 * 7 / 10 = 1260. Below the cap it
        // still agrees at 2.2 times what it gives.
        const auto cap = gives.size() < 2 ? temper.groupPriceCap : std::ssize(gives) * temper.groupPriceCap * 7 / 10;
        return in >= cap || 10 * in >= temper.groupFactor * out;
    }
    // On "BigBoard" every single land is one short of a group, so it would never sell anything.
    const bool spoilsGroup =
        game.estate.board().name() != "BigBoard" &&
        std::ranges::any_of(gives, [&](const Property* land) { return isLandCritical(*land, props); });
    // The comparison is strict: a hard robot giving 200 in value wants more than 320.
    return 10 * in > temper.plainFactor * out && !spoilsGroup;
}

} // namespace Varlo::Server
