/*
 * Lays the property table over a board and answers who owns what on it and what can be built on,
 * sold, mortgaged or redeemed. layOut fills m_properties and the cell index m_byCell, and the
 * queries return pointers into m_properties, so lists from before a restore must not be used after
 * it. Ownership goes through owns, which includes team mates; a member of a team thus gets the
 * whole team's properties and net worth.
 */
#include "engine/rules/Estate.h"

#include "engine/Lists.h"

namespace Varlo::Server {

std::vector<int> cellsOf(const Properties& properties) {
    std::vector<int> cells(properties.size());
    std::ranges::transform(properties, cells.begin(), &Property::cell);
    return cells;
}

int countInGroup(const Properties& properties, const Property& land) {
    return land.isLand() ? static_cast<int>(std::ranges::count(properties, land.colorID, &Property::colorID)) : 0;
}

Estate::Estate(const Roster& roster, std::string_view mapName) : m_roster(roster) {
    const Board* board = Board::find(mapName);
    // An unknown map name falls back to the first board.
    layOut(board ? *board : Board::maps().front());
}

void Estate::layOut(const Board& board) {
    m_board = &board;
    m_properties.clear();
    for (const ServerProperty& row : propertyTable())
        if (const int cell = board.getPropertyIndexByName(row.id); cell >= 0)
            m_properties.push_back({row, cell});
    // Needs a pass of its own, since a group can be counted only when all its lands are in. A
    // colour with three lands in the table but two on this board gets 2.
    for (Property& property : m_properties)
        property.groupSize = countInGroup(getLandsByColor(property.colorID), property);

    // The pointers are taken once m_properties is complete, because a later push_back could move
    // its elements. Both cells of a station that has two point to the same property.
    m_byCell.clear();
    for (const std::string& placeName : board.layout()) {
        const auto property = std::ranges::find(m_properties, Board::propertyID(placeName), &Property::id);
        m_byCell.push_back(property == m_properties.end() ? nullptr : &*property);
    }
}

Property* Estate::at(int cell) {
    return m_board->contains(cell) ? m_byCell[cell] : nullptr;
}

const Property* Estate::at(int cell) const {
    return m_board->contains(cell) ? m_byCell[cell] : nullptr;
}

int Estate::getLandOwnerID(const Property& property) const {
    const auto owner =
        std::ranges::find_if(m_roster, [&](const ServerPlayer& seat) { return owns(seat.id, property); });
    // BANK also stands for a property that no seat owns.
    return owner == m_roster.end() ? BANK : owner->id;
}

Properties Estate::getPlayerProperties(int playerID) const {
    return where([&](const Property& property) { return owns(playerID, property); });
}

Properties Estate::getLandsByColor(std::string_view colorID) const {
    return where([&](const Property& property) { return property.colorID == colorID && property.isLand(); });
}

int Estate::netWorthOf(int playerID) const {
    int worth = 0;
    for (const Property* property : getPlayerProperties(playerID))
        worth += property->netWorth();
    return worth;
}

// Building takes the whole colour group, none of it mortgaged.
Properties Estate::buildable(const Properties& owned) {
    // Mortgaged lands drop out before the group is counted: with one of three mortgaged the count
    // is 2, not 3, and none of the group can be built on. A land with a hotel cannot take more but
    // still counts for its neighbours.
    const Properties unmortgaged = keepIf(owned, [](const Property* property) { return !property->isMortaged; });
    return keepIf(unmortgaged, [&](const Property* land) {
        return land->isLand() && !land->hasHotel && countInGroup(unmortgaged, *land) == land->groupSize;
    });
}

Properties Estate::sellable(const Properties& owned) {
    return keepIf(owned, [](const Property* property) { return property->level() > 0; });
}

Properties Estate::mortgageable(const Properties& owned) {
    // What is built on a property has to be sold before it can be mortgaged.
    return keepIf(owned, [](const Property* property) { return !property->isMortaged && property->level() == 0; });
}

Properties Estate::redeemable(const Properties& owned) {
    return keepIf(owned, [](const Property* property) { return property->isMortaged; });
}

// The cell must hold a property, as the result of at() is used directly.
void Estate::returnToBank(int cell) {
    Property& property = *at(cell);
    property.ownerID = BANK;
    property.isMortaged = false;
    property.setLevel(0);
}

void Estate::save(GameState& state) const {
    state.mapName = m_board->name();
    // The assignment copies just the ServerProperty part; cell and groupSize are worked out again
    // by layOut. The state must already have a row for each property here, and rows of properties
    // not on this board stay untouched.
    for (const Property& property : m_properties)
        *std::ranges::find(state.properties, property.id, &ServerProperty::id) = property;
}

void Estate::restore(const GameState& state) {
    // The layout comes first because it rebuilds m_properties from the table. Owner, mortgage and
    // level are then taken from the save, while prices stay those of the table.
    layOut(*Board::find(state.mapName));
    for (Property& property : m_properties) {
        const ServerProperty& saved = *std::ranges::find(state.properties, property.id, &ServerProperty::id);
        property.ownerID = saved.ownerID;
        property.isMortaged = saved.isMortaged;
        property.setLevel(saved.level());
    }
}

} // namespace Varlo::Server
