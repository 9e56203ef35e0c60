/*
 * Builds the bank's list of properties from three small helpers, one for each kind: land, station
 * and company. The helpers fill in what a kind has in common, so that a table row holds only what
 * differs. Fields that a helper does not name keep the defaults of ServerProperty.
 */
#include "engine/Tables.h"

namespace Varlo::Server {

namespace {

// The rents run from bare land up to the highest building level, so darkblue1 starts at 5 and ends
// at 250. One building cost serves for both houses and hotels. The named fields must stay in the
// order in which ServerProperty declares them, or this does not compile.
ServerProperty land(const char* id, const char* colorID, std::vector<int> rents, int mortage, int buildingCost) {
    return {.type = "land",
            .id = id,
            .colorID = colorID,
            .rents = std::move(rents),
            .mortage = mortage,
            .houseCost = buildingCost,
            .hotelCost = buildingCost};
}

// All stations share these terms and differ only in their id. There are four rents here, not six
// as for land, and no colour or building cost is set. The mortgage of 100 makes the price 200.
ServerProperty station(const char* id) {
    return {.type = "station", .id = id, .rents = {25, 50, 100, 200}, .mortage = 100};
}

// No rents are set, so code that looks up a rent by index must deal with companies separately. The
// id doubles as the company type, and the mortgage of 75 makes the price 150.
ServerProperty company(const char* id) {
    return {.type = "company", .id = id, .mortage = 75, .companyType = id};
}

} // namespace

// The table is built on the first call, once even if several threads arrive together, and later
// calls return the same object. It is constant, so a game that changes houses or mortgages must
// work on a copy. Lands with the same colour text belong together: "brown" has three rows, "grey"
// just one. A new row needs an id of its own, and its mortgage also sets its price: 200 for red2
// means 400.
const std::vector<ServerProperty>& propertyTable() {
    // clang-format off
    static const std::vector<ServerProperty> table{
        //   id            colour       rent by building level          mortgage  building
        land("darkblue1",  "darkblue",  { 5,  18,  30,   90,  160,  250},  25,       50),
        land("darkblue2",  "darkblue",  {10,  30,  60,  180,  320,  450},  30,       50),
        station("train1"),
        land("brown1",     "brown",     {10,  40,  90,  270,  400,  550},  50,       50),
        land("brown2",     "brown",     {10,  40,  90,  270,  400,  550},  50,       50),
        land("brown3",     "brown",     {16,  50, 100,  300,  450,  600},  60,       50),
        land("blue1",      "blue",      {16,  50, 150,  450,  625,  750},  75,      100),
        land("blue2",      "blue",      {16,  50, 150,  450,  625,  750},  75,      100),
        land("blue3",      "blue",      {20,  60, 180,  500,  700,  900},  90,      100),
        company("lamp"),
        station("train2"),
        land("green1",     "green",     {20,  70, 200,  550,  750,  950}, 100,      100),
        land("green2",     "green",     {20,  70, 200,  550,  750,  950}, 100,      100),
        land("green3",     "green",     {30,  80, 220,  600,  800, 1000}, 110,      100),
        land("yellow1",    "yellow",    {30,  90, 250,  700,  875, 1050}, 110,      150),
        land("yellow2",    "yellow",    {30,  90, 250,  700,  875, 1050}, 110,      150),
        land("yellow3",    "yellow",    {40, 100, 300,  750,  925, 1100}, 120,      150),
        station("train3"),
        company("water"),
        land("pink1",      "pink",      {40, 110, 330,  800,  975, 1150}, 140,      150),
        land("pink2",      "pink",      {40, 110, 330,  800,  975, 1150}, 140,      150),
        land("pink3",      "pink",      {50, 120, 360,  850, 1025, 1200}, 150,      150),
        land("orange1",    "orange",    {50, 130, 390,  900, 1100, 1275}, 150,      200),
        land("orange2",    "orange",    {50, 130, 390,  900, 1100, 1275}, 150,      200),
        land("orange3",    "orange",    {60, 150, 450, 1000, 1200, 1400}, 160,      200),
        station("train4"),
        land("red1",       "red",       {60, 175, 500, 1100, 1300, 1500}, 180,      200),
        land("red2",       "red",       {80, 200, 600, 1400, 1700, 2000}, 200,      200),
        land("grey1",      "grey",      {22,  44,  88,  555,  666,  777}, 100,      100),
        land("white1",     "white",     {15,  50, 100,  300,  450,  600},  60,       50),
        land("white2",     "white",     {15,  50, 150,  450,  625,  750},  75,       50),
        land("purple1",    "purple",    {25,  70, 180,  450,  650,  800},  90,      100),
        land("purple2",    "purple",    {25,  75, 200,  500,  700,  850}, 100,      100),
        land("litegreen1", "litegreen", {30,  80, 220,  600,  800, 1000}, 110,      150),
        land("litegreen2", "litegreen", {30,  90, 250,  700,  875, 1050}, 120,      150),
        land("black1",     "black",     {50, 120, 360,  850, 1025, 1200}, 150,      200),
        land("black2",     "black",     {50, 130, 390,  900, 1100, 1275}, 160,      200),
        company("hospital"),
        company("internet"),
    };
    // clang-format on
    return table;
}

} // namespace Varlo::Server
