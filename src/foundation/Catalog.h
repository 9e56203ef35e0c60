#pragma once

#include "platform/ui/Geometry.h"
#include "protocol/json/Values.h"

#include <map>

/// The fixed tables of the shops and the board. Lists are in the order the shops show them.
struct Catalog {
    /// Item id to price in coins.
    using Prices = Wire::Map<std::string, int>;

    /// The television code counts boards from 1 in this order.
    static const std::vector<std::string> gameTypes;
    static const std::vector<std::string> smallPawnsOrder;

    static const Prices pawnsPrices;
    static const Prices dicesPrices;
    static const Prices boardPrices;
    static const Prices namePrices;
    /// What room rows call a board; 0 shows no number.
    static const std::map<std::string, int> boardNumbers;

    /// By colour group.
    static const std::map<std::string, Ui::Color> colors;
    static const std::map<std::string, Ui::Color> colorsDeepBoard;
    /// By place, for the corners of "DeepBoard".
    static const std::map<int, Ui::Color> cornerTilesEnabledColors;
    static const std::map<int, Ui::Color> cornerTilesDisabledColors;
};
