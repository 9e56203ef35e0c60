#pragma once

#include "engine/rules/Estate.h"

namespace Varlo::Server {

// How a robot looks at a player's properties. A neighbourhood is a colour group.

int getNumNeighbourhoods(const Properties& props);
/// The lands that lack one more for their group, and grey ones.
Properties getAlmostNeighbourhoodProps(const Properties& props);
/// The lands outside complete groups.
Properties getNonNeighbourhoodProps(const Properties& props);
/// What it can part with: companies, then lands of which it has no second.
Properties getSinglePropsOrCompany(const Properties& props);
/// Built lands: those with the most houses first, hotels last.
Properties getSellOptions(const Properties& props);
Properties getPlayerStations(const Properties& props);
/// Whether that land would complete a group.
bool isLandCritical(const Property& land, const Properties& props);
/// At their price, or half of it when mortgaged.
int getLandsCost(const Properties& lands);
/// The groups that a trade would complete, less those it would break.
int getNeighbDifference(const Properties& props, const Properties& receive, const Properties& give);

} // namespace Varlo::Server
