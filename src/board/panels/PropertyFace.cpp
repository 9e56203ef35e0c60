/*
 * Turns a card into the properties that a layout draws: name, price, colour or picture, buildings
 * and a table of rents. The card's dynamic type picks the rent table, and a row with the mortgage
 * value is added to whichever was picked.
 */
#include "board/panels/PropertyFace.h"

#include "foundation/core/Texts.h"
#include "platform/ui/Resources.h"

using namespace Varlo::Model;

namespace {

Ui::Value row(const std::string& label, const std::string& value, int buildings = 0) {
    return Ui::Properties{{"label", label}, {"value", value}, {"buildings", buildings}};
}

Ui::Value::List landRows(const LandVO& land) {
    Ui::Value::List rows;
    // At most six rows, from the bare land at level 0 to the hotel at level 5. Only the first has
    // a label; the others are told apart by their number of buildings.
    for (int level = 0; level < std::min<int>(6, std::ssize(land.rents)); ++level)
        rows.push_back(row(level == 0 ? Texts::get("RENT") : "", TableState::dollars(land.rents[level]), level));
    rows.push_back(row(Texts::get("Level upgrade"), TableState::dollars(land.houseCost)));
    return rows;
}

Ui::Value::List stationRows() {
    return {row(Texts::get("RENT"), "$25"), row(Texts::get("If you have 2 Stations"), "$50"),
            row(Texts::get("If you have 3 Stations"), "$100"), row(Texts::get("If you have 4 Stations"), "$200")};
}

Ui::Value::List companyRows(bool isDeepBoard) {
    Ui::Value::List rows;
    for (const int factor : isDeepBoard ? std::vector{4, 10, 25, 50} : std::vector{4, 10}) {
        // The row is not in the list yet, so the size plus one is the number owned: 1 for factor
        // 4, 2 for factor 10.
        const std::string owned = Texts::get("[count] owned: dice", {{"count", std::to_string(rows.size() + 1)}});
        rows.push_back(row(owned, "× $" + std::to_string(factor)));
    }
    return rows;
}

} // namespace

Ui::Value propertyFace(const TableState& table, const TableState::Card& card) {
    const auto* land = dynamic_cast<const LandVO*>(&card);
    const auto* company = dynamic_cast<const CompanyVO*>(&card);
    // A card that is neither land nor company is taken for a station.
    Ui::Value::List rows = land ? landRows(*land) : company ? companyRows(table.board.isDeep()) : stationRows();
    rows.push_back(row(Texts::get("Mortage value"), TableState::dollars(card.mortage)));
    // The price is twice the mortgage, doubled as a long long so that it cannot overflow an int:
    // 30 gives $60. A hotel counts as 5 buildings, the same level as in landRows().
    return Ui::Properties{
        {"name", TableState::placeName(card.name)},
        {"price", "$" + std::to_string(2LL * card.mortage)},
        {"tone", land ? table.groupColor(land->colorID) : Ui::Color{90, 96, 136}},
        {"picture", land ? "" : Ui::Resources::nameIn("Images/places/", company ? company->companyType : "station")},
        {"mortgaged", card.isMortaged},
        {"buildings", !land            ? 0
                      : land->hasHotel ? 5
                                       : land->numHouses},
        {"rows", rows},
    };
}
