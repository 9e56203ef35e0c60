#pragma once

#include "board/BoardPart.h"

/// What a player can look up: a property, another player's holdings, the rules of this game.
class InfoPanels final : public BoardPart {
public:
    explicit InfoPanels(BoardParts& board);

    void showLandInfoPanel(int landID) const;
    /// The inventory panel (InventoryMono): the player's cards, which cannot be marked there.
    void showInventory(const TableState::Player& player) const;
    void setInfoMenu() const;
    void close() const;

private:
    Ui::Node inventoryPanel;
    Ui::Node infoMenu;
};
