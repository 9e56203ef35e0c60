/*
 * Holds the fixed data of the game: the property table, the wheel, the roulette amounts and the
 * card decks. The arrays are compile-time constants with one shared instance for the whole
 * program, so including them in several sources makes no copies. Cards and wheel fields are plain
 * text ids, which have to match, letter for letter, the ids used by the code that carries them
 * out.
 */
#pragma once

#include "engine/Records.h"

#include <array>
#include <string_view>

namespace Varlo::Server {

/// Every property of any board, as the bank holds it at the start. Its price is twice its mortgage value.
const std::vector<ServerProperty>& propertyTable();

// A strategy card together with the kind of target that goes with it: none, a player or a land.
struct StrategyServerCard {
    // NO_TARGET comes first and so is 0, which is also what an entry without a stated target would
    // get.
    enum Target { NO_TARGET, PLAYER, LAND };

    // Only a view of the text, not a copy. The cards below use string literals, which live as long
    // as the program; a temporary string would leave it dangling.
    std::string_view id;
    Target selType;
};

// clang-format off
inline constexpr std::array<std::string_view, 16> WHEEL_OF_FORTUNE_INDEX_MAP{
    "bankruptcy", "+200",    "redeem_land", "-100",  "jail",     "+100",  "-2houses", "+500",
    "mortgage",   "give100", "get100",      "=1000", "+2houses", "+land", "gotoP",    "-200",
};

/// For surviving one to five bullets.
inline constexpr std::array ROULETTE_WIN_AMOUNTS{100, 200, 400, 700, 1000};

// Each id occurs once. The size is written out, so a surplus entry does not compile, but a missing
// one would leave a null pointer at the end: change the number along with the list.
inline constexpr std::array<const char*, 15> BASE_COMMUNITY_CARDS{
    "commchest_gotojail",        "commchest_fee25",           "commchest_bankerr200",
    "commchest_inherit100",      "commchest_payment100",      "commchest_taxreturn20",
    "commchest_lifeins100",      "commchest_doctorfee50",     "commchest_hospital100",
    "commchest_school50",        "commchest_gotostart200",    "commchest_bdby10",
    "commchest_stocks50",        "commchest_beautiful10",     "commchest_strrep40x115",
};

// Repeats are intended to count as separate cards: six ids, such as chance_immunity and
// chance_tornado, stand here twice, so the 27 entries hold 21 different ids. Turning the list into
// a set would shrink the deck. The written size needs the same care as above.
inline constexpr std::array<const char*, 27> BASE_CHANCE_CARDS{
    "chance_gotojail",           "chance_trap",               "chance_bed",
    "chance_lightning",          "chance_immunity",           "chance_immunity",
    "chance_tornado",            "chance_tornado",            "chance_olympic",
    "chance_jailbreak",          "chance_jailbreak",          "chance_gotofirstunowned",
    "chance_gotofirstunowned",   "chance_speedticket15",      "chance_gotonextstation",
    "chance_gotonextstation",    "chance_mortage50",          "chance_gotored2",
    "chance_gotojail",           "chance_gotopink3",          "chance_gotostart",
    "chance_gototrain1",         "chance_devident50",         "chance_gotoback3",
    "chance_payeach50",          "chance_gotogreen3",         "chance_propertyrep25x100",
};

/// Dealt to each player at the start. No rule adds to a hand.
inline constexpr int NUM_STRATEGY_CARDS = 3;

// Seven cards name a player, four a land and the other eight nothing. The target belongs to the
// card's effect, so a card that changes what it acts on needs its second field changed too. A
// missing entry would become a card with an empty id and no target.
inline constexpr std::array<StrategyServerCard, 19> STRATEGY_CARDS{{
    {"blue_avoidbankruptcy",               StrategyServerCard::NO_TARGET},
    {"blue_wheeloffortune",                StrategyServerCard::NO_TARGET},
    {"brown_goback3",                      StrategyServerCard::NO_TARGET},
    {"brown_goforward3",                   StrategyServerCard::NO_TARGET},
    {"brown_gotolocofanotherplayer",       StrategyServerCard::PLAYER},
    {"brown_swap_place_with_other_player", StrategyServerCard::PLAYER},
    {"green_house_upgrade_minus50",        StrategyServerCard::NO_TARGET},
    {"green_house_upgrade_plus50",         StrategyServerCard::NO_TARGET},
    {"grey_auction",                       StrategyServerCard::LAND},
    {"purple_100_per_house",               StrategyServerCard::NO_TARGET},
    {"purple_steal",                       StrategyServerCard::PLAYER},
    {"red_put_plr_in_jail",                StrategyServerCard::PLAYER},
    {"red_put_plr_in_parking",             StrategyServerCard::PLAYER},
    {"red_put_plr_start",                  StrategyServerCard::PLAYER},
    {"red_put_plr_toyou",                  StrategyServerCard::PLAYER},
    {"yellow_immunity",                    StrategyServerCard::NO_TARGET},
    {"yellow_lightning",                   StrategyServerCard::LAND},
    {"yellow_olympics",                    StrategyServerCard::LAND},
    {"yellow_trap",                        StrategyServerCard::LAND},
}};
// clang-format on

} // namespace Varlo::Server
