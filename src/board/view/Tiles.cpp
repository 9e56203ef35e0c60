/*
 * Shows the board's places as tile nodes and keeps their look in step with ownership, mortgages,
 * buildings and picking. The constructor fills m_places in place order, so later calls index it by
 * place number. A change to one place's properties goes through `set`, while buildings are nodes
 * of their own, listed in m_places and animated by routines. `lookOf` reads back from both.
 */
#include "board/view/Tiles.h"

#include "engine/Tables.h"
#include "foundation/core/Utils.h"

using std::to_string;
using Varlo::Server::Board;
using Varlo::Server::Rings;

namespace {

constexpr double DROP_HEIGHT = 90;
constexpr double BUILDING_TIME = 0.5;
constexpr double HOUSE_SPACING = 21;

} // namespace

Tiles::Tiles(Ui::Node face, ToyBox& toys, const TableState& table, const Ui::Node& view)
    : Component(std::move(face)), m_toys(toys), m_table(table) {
    // The layout is indexed without a check, so the geometry must not have more places than the
    // layout has cells.
    for (int place = 0; place < toys.geometry.size(); ++place) {
        Ui::Properties properties = describe(std::string(Board::propertyID(table.board.layout()[place])));
        properties.insert(properties.end(), {{"objectName", "Box_" + to_string(place)},
                                             {"view", view},
                                             {"onInnerRing", place >= Rings::OUTER_CELLS},
                                             {"captionOnTop", place == Varlo::Server::JAIL_CELL},
                                             {"cell", toys.geometry[place].cell},
                                             {"tile", toys.geometry[place].tile}});
        m_places.push_back({.tile = node().instantiate("Tile", properties)});
    }
}

// Besides its name, land gets a price and a band, a property that is not land gets a price and a
// picture, and a special place, which the property table lacks, gets a picture alone.
Ui::Properties Tiles::describe(const std::string& placeName) const {
    Ui::Properties properties{{"name", TableState::placeName(placeName)}};
    const auto& all = Varlo::Server::propertyTable();
    const auto property = std::ranges::find(all, placeName, &Varlo::Server::ServerProperty::id);
    if (property != all.end())
        properties.emplace_back("note", "$" + to_string(property->price()));
    if (property != all.end() && property->isLand())
        properties.emplace_back("band", m_table.groupColor(property->colorID));
    else
        properties.emplace_back("picture", "Images/places/" + (placeName.starts_with("train") ? "station" : placeName));
    return properties;
}

void Tiles::set(int place, const char* property, const Ui::Value& value) {
    if (!m_table.checkPlace(place))
        return;
    m_places[place].tile.set(property, value);
    // isDeep keeps the twin inside m_places: station 5 translates to 43, which exists only with
    // the inner ring.
    if (const int twin = Rings::translateTrainIndex(place); m_table.board.isDeep() && Rings::isTrainIndex(place))
        m_places[twin].tile.set(property, value);
}

void Tiles::ownLand(const Varlo::Model::PlayerVO& owner, int place) {
    set(place, "ownerColor", m_table.colorOf(owner));
    set(place, "ownerPicture", m_table.inTeam(owner) ? TableState::teamPicture(owner) : TableState::pawnPicture(owner));
}

void Tiles::ownBankLand(int place) {
    set(place, "ownerPicture", "");
}

void Tiles::setMortage(int place, bool isMortgaged) {
    set(place, "mortgaged", isMortgaged);
}

// A hotel stands in place of houses, so hasHotel makes the wanted count 0: going from four houses
// to a hotel shrinks four pieces and drops one. Repeating a call changes nothing.
void Tiles::setHouses(int place, int numHouses, bool hasHotel) {
    if (!m_table.checkPlace(place))
        return;
    auto& [tile, houses, hotel] = m_places[place];
    const int wanted = hasHotel ? 0 : numHouses;
    if (const int existing = static_cast<int>(houses.size()); existing != wanted)
        Utils::trace(std::string(existing < wanted ? "#setHouses Add " : "#setHouses Remove ") +
                     std::to_string(std::abs(wanted - existing)) + " houses to land:" + std::to_string(place) +
                     " numHouses:" + std::to_string(wanted) + " num existing houses " + std::to_string(existing));
    // The routine holds its own copy of the node, so the list can drop its entry at once while the
    // piece still shrinks.
    for (; std::ssize(houses) > wanted; houses.pop_back())
        startRoutine(demolish(houses.back()));
    // The first to fourth house stand at -31.5, -10.5, 10.5 and 31.5, so four are centred and
    // adding one moves no other.
    while (std::ssize(houses) < wanted)
        houses.push_back(build(place, "House", Toys::house, (double(houses.size()) - 1.5) * HOUSE_SPACING));
    if (hasHotel && !hotel)
        hotel = build(place, "Hotel", Toys::hotel, 0);
    else if (!hasHotel && hotel)
        startRoutine(demolish(std::exchange(hotel, {})));
}

// Buildings stand on the band of colour.
Ui::Node Tiles::build(int place, const char* name, Ui::Mesh (*shape)(), double across) {
    const Ui::Rect tile = m_toys.geometry[place].tile;
    const Ui::Vec3 plot = BoardGeometry::toWorld({tile.center().x + across, tile.y + 19});
    const Ui::Node building = m_toys.add(m_toys.world, name, shape, "Building");
    building.set("position", plot + Ui::Vec3{0, DROP_HEIGHT, 0});
    startRoutine(Ui::tweenTo(building, "y", 0, BUILDING_TIME, Ui::Ease::OutBounce));
    return building;
}

Ui::Routine Tiles::demolish(Ui::Node building) {
    co_await Ui::tweenTo(building, "size", 0.01, BUILDING_TIME, Ui::Ease::InQuad);
    building.destroy();
}

// Dimming everything first clears the previous choice. An empty list leaves the whole board
// dimmed, and a listed station also lights its twin through `set`.
void Tiles::enableSomeLands(const std::vector<int>& places) {
    for (const Place& place : m_places) {
        place.tile.set("dimmed", true);
        place.tile.set("lit", false);
    }
    for (const int place : places) {
        set(place, "dimmed", false);
        set(place, "lit", true);
    }
}

void Tiles::enableLands() {
    for (const Place& place : m_places) {
        place.tile.set("dimmed", false);
        place.tile.set("lit", false);
    }
}

// Throws std::out_of_range for a place outside m_places. Houses still falling already count; those
// shrinking no longer do.
Tiles::Look Tiles::lookOf(int place) const {
    const auto& [tile, houses, hotel] = m_places.at(place);
    return {tile.get("ownerPicture").toString(), static_cast<int>(houses.size()), bool(hotel),
            tile.get("mortgaged").toBool(), tile.get("lit").toBool()};
}
