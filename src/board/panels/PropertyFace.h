#pragma once

#include "board/TableState.h"

/// What the PropertyCard and PropertyTile layouts show of a card, as their `card`.
Ui::Value propertyFace(const TableState& table, const TableState::Card& card);
