#pragma once

#include "engine/Delays.h"

#include <algorithm>
#include <cstdint>

namespace Varlo::Server {

/// Why the engine refused a request, in the `errorCode` of its answer.
struct ErrorCodes {
    enum Code {
        ACCEPTED = 0,
        ERRCODE_NOT_YOUR_TURN = 1,
        ERRCODE_ALREADY_ROLLED = 2,
        ERRCODE_FINISH_NOT_ALLOWED = 3,
        ERRCODE_FINISH_SUCCESS_NOT_ALLOWED = 4,
        ERRCODE_NOT_ENOUGH_MONEY = 5,
        ERRCODE_LAND_OWNED = 6,
        ERRCODE_INVALID_BID = 7,
        ERRCODE_BUILD_IMPOSSIBLE = 8,
        ERRCODE_SELL_IMPOSSIBLE = 9,
        ERRCODE_MORTAGE_IMPOSSIBLE = 10,
        ERRCODE_ALREADY_MORTGAGED = 11,
        ERRCODE_ALREADY_REDEEMED = 12,
        ERRCODE_HIT_IMPOSSIBLE = 13,
        ERRCODE_HIT_MISSING = 14,
        ERRCODE_MISSING_IMMUNITY = 15,
        ERRCODE_ROLLED = 16,
        ERRCODE_OLYMPICS_IMPOSSIBLE = 17,
        ERRCODE_OLYMPICS_MISSING = 18,
        ERRCODE_STRATEGY_CARD_MISSING = 19,
        ERRCODE_STRATEGY_CARD_NO_SELECTION = 20,
        ERRCODE_STRATEGY_CARD_WRONG_OPTION = 21,
        ERRCODE_STRATEGY_CARD_CANNOT_USE = 22,
        /// Not a refusal: the offer that the receiver was shown ended with its turn, unanswered.
        ERRCODE_OFFER_LAPSED = 23,
    };
};

constexpr int MIN_PLAYERS = 2;
constexpr int MAX_PLAYERS = 8;
constexpr int MAX_TEAMS = 4;
/// The owner of what no player owns.
constexpr int BANK = 0;

constexpr int START_CELL = 0;
constexpr int JAIL_CELL = 10;
constexpr int PARKING_CELL = 20;
constexpr int GO_TO_JAIL_CELL = 30;
constexpr int NO_CELL = -1;

constexpr int MAX_HOUSES = 4;
constexpr int HOTEL_LEVEL = 5;
constexpr int JAIL_TURNS = 3;
constexpr int JAIL_FEE = 100;
constexpr int START_BONUS = 200;
constexpr int INNER_START_BONUS = 100;

/// Purses and counters stop here, so that the sum of any two still fits an int.
constexpr int MONEY_LIMIT = 1'000'000'000;

constexpr int limited(std::int64_t amount) {
    return static_cast<int>(std::clamp<std::int64_t>(amount, -MONEY_LIMIT, MONEY_LIMIT));
}

} // namespace Varlo::Server
