#pragma once

#include "meta/shops/ShopMenu.h"

/// The controller of a BoardMenu: boards on one tab, sets of city names on the other.
class BoardsMenuMono final : public ShopMenu {
public:
    using ShopMenu::ShopMenu;

private:
    std::vector<Shelf> shelves() override;
};

/// The controller of a PawnsMenu.
class PawnsMenuMono final : public ShopMenu {
public:
    using ShopMenu::ShopMenu;

    void show() override;
    /// The id in the catalogue of the player's pawn, or of the first seat's.
    std::string firstChoice() const;

    /// Above 1, a pawn is chosen for each seat in turn, and nothing is remembered.
    int numSelectionsAllowed = 1;

private:
    std::vector<Shelf> shelves() override;
    std::vector<std::string> selection() const;
    void selectPawn(const std::string& pawnID) const;

    bool m_hasOpened = false;
};

/// The controller of a DicesMenu.
class DicesMenuMono final : public ShopMenu {
public:
    using ShopMenu::ShopMenu;

    /// The id in the catalogue of the player's dice.
    static std::string choice();

private:
    std::vector<Shelf> shelves() override;
};
