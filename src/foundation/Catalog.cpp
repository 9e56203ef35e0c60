/*
 * Fills the fixed tables of boards, pawns, dice, prices and tile colours. Ids tie them together:
 * every board in gameTypes has an entry in boardPrices and in boardNumbers. The tables are built
 * at program start in the order written here, so one may copy another above it, but start-up code
 * in other source files cannot count on them being ready.
 */
#include "foundation/Catalog.h"

// Add new boards at the end. "DeepBoard" counts as 2, and an entry put before it would shift it
// and all that follow.
const std::vector<std::string> Catalog::gameTypes{
    "regular",    "DeepBoard",  "HelloweenBoard", "ChristmasBoard", "QuorbelBoard",
    "FancyBoard", "MessyBoard", "SpilledBoard",   "CrossBoard",
};

const std::vector<std::string> Catalog::smallPawnsOrder{
    "blue", "yellow", "green", "pink", "devil", "beer",   "skull",    "heels",
    "chip", "horse",  "ball",  "pisa", "palm",  "eifell", "football", "smile",
};

// The first entry costs 0, here and in the three price tables below. The plain colours "blue",
// "yellow", "green" and "pink" of smallPawnsOrder have no price under those ids.
const Catalog::Prices Catalog::pawnsPrices{
    {"default_yellow", 0}, {"ball", 3},  {"beer", 3},  {"heels", 2}, {"football", 3}, {"eifell", 2}, {"pisa", 1},
    {"skull", 3},          {"devil", 2}, {"smile", 2}, {"palm", 3},  {"chip", 2},     {"horse", 1},
};

const Catalog::Prices Catalog::dicesPrices{
    {"default", 0},    {"DiceBlack", 2},  {"DiceBlue", 3}, {"DiceGreen", 3},  {"DicePink", 3},
    {"DicePurple", 3}, {"DiceOrange", 3}, {"DiceRed", 3},  {"DiceYellow", 2},
};

const Catalog::Prices Catalog::boardPrices{
    {"regular", 0},     {"DeepBoard", 60},  {"HelloweenBoard", 35}, {"ChristmasBoard", 39}, {"QuorbelBoard", 20},
    {"FancyBoard", 15}, {"MessyBoard", 13}, {"SpilledBoard", 17},   {"CrossBoard", 15},
};

const Catalog::Prices Catalog::namePrices{
    {"world", 0},    {"europe", 25}, {"usa", 29},   {"russia", 19},
    {"germany", 29}, {"india", 17},  {"china", 24}, {"indonesia", 19},
};

// These are not positions in gameTypes: "QuorbelBoard" is 3 here but fifth there, and 8 and 9 are
// free.
const std::map<std::string, int> Catalog::boardNumbers{
    {"ChristmasBoard", 0}, {"regular", 1},    {"FancyBoard", 2},     {"QuorbelBoard", 3}, {"MessyBoard", 4},
    {"SpilledBoard", 5},   {"CrossBoard", 6}, {"HelloweenBoard", 7}, {"DeepBoard", 10},
};

const std::map<std::string, Ui::Color> Catalog::colors{
    {"brown", {102, 51, 0}},   {"blue", {51, 204, 255}},   {"pink", {204, 51, 153}},     {"orange", {255, 102, 0}},
    {"red", {255, 0, 0}},      {"yellow", {255, 255, 0}},  {"green", {0, 153, 0}},       {"darkblue", {51, 0, 255}},
    {"grey", {170, 170, 170}}, {"white", {225, 225, 225}}, {"litegreen", {0, 243, 169}}, {"purple", {104, 0, 123}},
    {"black", {0, 0, 0}},
};

// Must stay below `colors`, which it copies. A group added there turns up here too, and only the
// two named below differ.
const std::map<std::string, Ui::Color> Catalog::colorsDeepBoard = [] {
    auto brighter = colors;
    brighter["pink"] = {255, 90, 189};
    brighter["white"] = {255, 255, 255};
    return brighter;
}();

// Has the same eight places as the disabled table, so a place added to one belongs in the other.
const std::map<int, Ui::Color> Catalog::cornerTilesEnabledColors{
    {0, {255, 60, 60, 255}},  {10, {255, 255, 255, 0}}, {20, {255, 255, 255, 0}}, {30, {255, 255, 255, 0}},
    {40, {255, 60, 60, 255}}, {46, {43, 229, 20, 255}}, {52, {255, 248, 0, 149}}, {58, {0, 183, 255, 255}},
};

const std::map<int, Ui::Color> Catalog::cornerTilesDisabledColors{
    {0, {28, 28, 28, 194}},  {10, {28, 28, 28, 194}}, {20, {28, 28, 28, 194}}, {30, {15, 15, 15, 255}},
    {40, {28, 28, 28, 206}}, {46, {28, 28, 28, 194}}, {52, {28, 28, 28, 194}}, {58, {28, 28, 28, 194}},
};
