/*
 * Sorts a set of properties by what it is worth to a robot: complete colour groups, groups one
 * land short, singles, and buildings to sell. The functions change none of the properties and
 * return new lists of the same pointers.
 */
#include "engine/robots/Holdings.h"

#include <functional>

#include "engine/Lists.h"

#include <set>

namespace Varlo::Server {

namespace {

bool isInCompleteGroup(const Property& land, const Properties& props) {
    return land.isLand() && countInGroup(props, land) == land.groupSize;
}

} // namespace

int getNumNeighbourhoods(const Properties& props) {
    // A set, so that the three lands of one complete colour count once.
    std::set<std::string_view> colors;
    for (const Property* land : props)
        if (isInCompleteGroup(*land, props))
            colors.insert(land->colorID);
    return static_cast<int>(colors.size());
}

Properties getAlmostNeighbourhoodProps(const Properties& props) {
    return keepIf(props, [&](const Property* land) { return isLandCritical(*land, props); });
}

Properties getNonNeighbourhoodProps(const Properties& props) {
    return keepIf(props, [&](const Property* land) { return land->isLand() && !isInCompleteGroup(*land, props); });
}

Properties getSinglePropsOrCompany(const Properties& props) {
    Properties singles = keepIf(props, [&](const Property* property) {
        return property->isCompany() || (countInGroup(props, *property) == 1 && !property->isGrey());
    });
    // Companies move to the front; within both parts the order stays as it was.
    std::ranges::stable_partition(singles, &Property::isCompany);
    return singles;
}

Properties getSellOptions(const Properties& props) {
    Properties built = Estate::sellable(props);
    // Most houses first, and equals keep the order that Estate::sellable gave them.
    std::ranges::stable_sort(built, std::greater(), &Property::numHouses);
    return built;
}

Properties getPlayerStations(const Properties& props) {
    return keepIf(props, std::mem_fn(&Property::isStation));
}

bool isLandCritical(const Property& land, const Properties& props) {
    // Grey land is critical whatever else is held; other land is when one is lacking, as with two
    // held in a group of three.
    return land.isGrey() || (land.isLand() && countInGroup(props, land) == land.groupSize - 1);
}

int getLandsCost(const Properties& lands) {
    int cost = 0;
    // Mortgaged land counts for its mortgage value only: 60 rather than 120.
    for (const Property* land : lands)
        cost += land->isMortaged ? land->mortage : land->price();
    return cost;
}

// Plays the trade through on a copy and returns the change in complete groups. Completing brown
// while giving away a land of a complete blue group yields 0. `receive` should hold nothing that
// stays in `props`, or it would be listed twice.
int getNeighbDifference(const Properties& props, const Properties& receive, const Properties& give) {
    Properties after = keepIf(props, [&](const Property* property) { return !contains(give, property); });
    after.insert(after.end(), receive.begin(), receive.end());
    return getNumNeighbourhoods(after) - getNumNeighbourhoods(props);
}

} // namespace Varlo::Server
