/*
 * Turns the property rows sent by the game server into checked PropertyCmd rows, and those into
 * card objects. Deserialize reads each row with long or short keys and drops the faulty ones with
 * a trace line. toCardVO applies the same check again, since a row may also be built in another
 * way, and then creates the card of the matching kind.
 */
#include "protocol/messages/Standings.h"

#include "foundation/core/Utils.h"
#include "protocol/json/JsonNode.h"

#include <limits>

namespace FireSocket::Packets {
namespace {

using namespace Varlo::Model;

constexpr int PLACES_ON_LARGEST_BOARD = 64;
constexpr int MAX_HOUSES = 4;
constexpr std::size_t BUILDING_LEVELS = 6;

// Rebuilding the key from the parsed number admits just one spelling for each place: "land7"
// passes, while "land07" parses to 7 but differs from "land7". "land64" is out of range, and a
// missing number becomes -1.
bool isPlaceKey(const std::string& id) {
    const int place = id.starts_with("land") ? Utils::tryParseInt(id.substr(4)).value_or(-1) : -1;
    return place >= 0 && place < PLACES_ON_LARGEST_BOARD && id == "land" + std::to_string(place);
}

/// Null for a sound row.
const char* faultOf(const PropertyCmd& row) {
    if (row.type != "land" && row.type != "station" && row.type != "company")
        return "an unknown type";
    if (!isPlaceKey(row.id))
        return "a bad id";
    if (row.type == "land" && row.rents.size() < BUILDING_LEVELS)
        return "too few rents";
    return nullptr;
}

bool acceptOrTrace(const PropertyCmd& row) {
    const char* fault = faultOf(row);
    if (fault)
        Utils::trace("[ERROR] Skipping the property " + Utils::truncateText(row.id, 40) + ", which has " + fault);
    return !fault;
}

PropertyCmd parseProperty(const JsonNode& node, bool compressed) {
    // Each lookup names both keys, and the compressed flag picks one, so a flag that does not
    // match the row reads the wrong keys throughout.
    const auto value = [&](const char* key, const char* shortKey) { return node[compressed ? shortKey : key]; };
    PropertyCmd row;
    row.type = value("type", "t").asText();
    row.id = value("id", "i").asText();
    row.name = value("name", "n").asText();
    row.mortage = value("mortage", "m").asInt();
    row.isMortaged = value("isMortaged", "iM").asBool();
    row.ownerID = value("ownerID", "o").asInt();
    // The type must be read before this point. Fields of another kind keep their defaults.
    if (row.type == "land") {
        row.colorID = value("colorID", "c").asText();
        row.houseCost = value("houseCost", "hC").asInt();
        row.hotelCost = value("hotelCost", "htC").asInt();
        row.numHouses = value("numHouses", "nH").asInt();
        row.hasHotel = value("hasHotel", "hH").asBool();
        const JsonNode rents = value("rents", "r");
        for (const JsonNode& rent : rents.items())
            row.rents.push_back(rent.asInt());
    } else if (row.type == "company") {
        row.companyType = value("companyType", "iL").asText();
    }
    return row;
}

std::vector<PropertyCmd> parseProperties(const JsonNode& nodes, bool compressed) {
    std::vector<PropertyCmd> rows;
    for (const JsonNode& node : nodes.items())
        if (PropertyCmd row = parseProperty(node, compressed); acceptOrTrace(row))
            rows.push_back(std::move(row));
    return rows;
}

// Expects a row that passed acceptOrTrace, because whatever is not a station or company becomes a
// land.
std::shared_ptr<CardVO> cardOfItsKind(const PropertyCmd& row) {
    if (row.type == "station")
        return std::make_shared<StationVO>(row.id, row.name, row.mortage, row.isMortaged);
    if (row.type == "company")
        return std::make_shared<CompanyVO>(row.id, row.name, row.mortage, row.companyType, row.isMortaged);
    const auto land = std::make_shared<LandVO>(row.id, row.name, row.mortage, row.colorID, row.rents, row.houseCost,
                                               row.hotelCost, row.isMortaged);
    // Holds a count from the wire within bounds: 7 becomes 4 and -2 becomes 0.
    land->numHouses = std::clamp(row.numHouses, 0, MAX_HOUSES);
    land->hasHotel = row.hasHotel;
    return land;
}

} // namespace

int PlayerMoneyCmd::wholeMoney() const {
    using Limits = std::numeric_limits<int>;
    // The clamp works in double because a float cannot hold 2147483647 and would round it up
    // beyond int. So 3000000000 gives 2147483647, and 99.7 is cut to 99.
    return static_cast<int>(std::clamp<double>(money, Limits::min(), Limits::max()));
}

std::shared_ptr<CardVO> PropertyCmd::toCardVO() const {
    if (!acceptOrTrace(*this))
        return nullptr;
    std::shared_ptr<CardVO> card = cardOfItsKind(*this);
    // The constructors take no owner, so it is set afterwards for all three kinds.
    card->ownerID = ownerID;
    return card;
}

UpdatePropertiesCmd UpdatePropertiesCmd::Deserialize(const JsonNode& node) {
    const bool compressed = node["compressed"].asBool();
    std::vector<PlayerPropertiesCmd> players;
    // A player whose rows are all dropped still stays in the list, with no properties.
    for (const JsonNode& player : node["players"].items())
        players.push_back({player["playerID"].asInt(), parseProperties(player["properties"], compressed)});

    UpdatePropertiesCmd command(std::move(players), parseProperties(node["bankProperties"], compressed));
    // The constructor takes neither the timeout nor the compressed flag, so both are copied by
    // hand.
    command.timeout = node["timeout"].asInt();
    command.compressed = compressed;
    return command;
}

} // namespace FireSocket::Packets
