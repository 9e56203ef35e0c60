/*
 * Ends a robot's turn after putting its properties in order. A robot in debt mortgages and then
 * sells buildings; another tries to build, then to trade, and only without either redeems a pledge
 * and travels. The round is then completed at once or after a pause, unless a trade offer has
 * parked the turn for Robots to end.
 */
#include "engine/robots/RobotSteward.h"

#include "engine/robots/RobotTrader.h"

namespace Varlo::Server {

namespace {

constexpr int BUILDING_RESERVE = 200;
constexpr int UNMORTGAGE_MIN_MONEY = 600;

/// Stations first, then the cheapest land, then companies.
std::pair<int, int> redemptionOrder(const Property* property) {
    return {property->isStation() ? 0 : property->isLand() ? 1 : 2, property->mortage};
}

} // namespace

void RobotSteward::finishTurn() {
    int delay = 0;
    if (self.inDebt())
        raiseCash();
    else
        delay = invest();

    trace("[RO]Robot finishing turn:", !game.robots.isTurnParked(), " delay:", delay);
    // RobotTrader parks the turn while a person considers its offer; completing it here would not
    // wait for the answer.
    if (game.robots.isTurnParked())
        return;
    if (delay == 0)
        game.robots.completeRound();
    else
        game.robots.completeRoundAfter(delay);
}

int RobotSteward::invest() {
    trace("Robot CAN end");
    if (build()) {
        trace("[RO] Deal done ? ", false, " haveBuildSomething: ", true);
        return PAUSE_AFTER_BUILDING;
    }
    trace("[RO]Robot not built. May trade");
    const RobotTrader::Outcome outcome = RobotTrader(game, id).seekDeal();
    trace("[RO] Deal done ? ", outcome != RobotTrader::NOTHING, " haveBuildSomething: ", false);
    if (outcome == RobotTrader::NOTHING) {
        redeem();
        trace("[RO] almost done");
        travel();
        trace("[RO] almost done");
    }
    return outcome == RobotTrader::BOUGHT ? PAUSE_AFTER_DEAL : 0;
}

// One building a land and turn.
bool RobotSteward::build() {
    Properties lands = Estate::buildable(owned());
    std::ranges::stable_sort(lands, {}, &Property::numHouses);
    // The budget is counted down here: with 500 and buildings at 150 it starts at 300, pays for
    // two and skips the third.
    int budget = self.money - BUILDING_RESERVE;
    bool hasBuilt = false;
    for (const Property* land : lands) {
        const int cost = game.building.nextBuildingCost(*land);
        // A land that is too dear is passed over without ending the search, since a later one may
        // be cheaper.
        if (cost > budget)
            continue;
        trace("Robot build ", land->cell);
        send(BuildRequestCmd(land->cell));
        budget -= cost;
        hasBuilt = true;
    }
    return hasBuilt;
}

void RobotSteward::redeem() {
    // With 700 it can redeem a mortage of up to 116, as 6 * 116 = 696 is below 700.
    if (self.money <= UNMORTGAGE_MIN_MONEY)
        return;
    // The first of getMortgagedProps, the redemptions that the robot can afford.
    const Properties affordable = keepIf(Estate::redeemable(owned()),
                                         [this](const Property* pledge) { return 6 * pledge->mortage < self.money; });
    if (!affordable.empty())
        send(MortageRequestCmd(std::ranges::min(affordable, {}, redemptionOrder)->cell, false));
}

void RobotSteward::travel() {
    if (game.actions.canTravel(id))
        send(TravelRequestCmd(std::ranges::max(cellsOf(game.actions.travelDestinations(id)))));
}

// It never mortgages a station, a company or a complete group.
void RobotSteward::raiseCash() {
    trace("Robot can't end");
    const Properties looseLands = getNonNeighbourhoodProps(owned());
    trace("robots has for mortgage x props: ", looseLands.size());
    // Debt is tested before each request, so it pledges no more lands than the debt needs.
    for (const Property* land : Estate::mortgageable(looseLands))
        if (self.inDebt())
            send(MortageRequestCmd(land->cell, true));
    trace("Robot needed ", self.money);
    // Stops when a round has raised nothing, or a debt that cannot be paid would loop for ever.
    while (self.inDebt() && sellBuildings()) {
    }
}

/// One round of its lands; the rule of even selling refuses some. True when it has sold anything.
bool RobotSteward::sellBuildings() {
    // self refers to the live player data, so a higher sum after the requests shows that a sale
    // went through.
    const int moneyBefore = self.money;
    for (const Property* land : getSellOptions(owned())) {
        if (!self.inDebt())
            break;
        trace("Robot sell ", land->id);
        trace("Robot sell (int) ", land->cell);
        send(SellRequestCmd(land->cell));
    }
    return self.money > moneyBefore;
}

} // namespace Varlo::Server
