#pragma once

#include "meta/shops/Shops.h"

/// The controller of a ShopBar: three buttons that show the chosen board, pawn and dice and open their shops, which it
/// adds to the scene.
class ShopBar final : public Ui::Component {
public:
    explicit ShopBar(Ui::Node bar);

    /// For the online screens, where items can be bought. They need VIP, and are closed to guests.
    void sellOnline(const std::function<void()>& coinsMenuCallback);
    /// Pass-and-play: one pawn is chosen for each seat.
    void setNumSeats(int seats) { pawnsMenu.numSelectionsAllowed = seats; }

    /// On "desktop" builds the shops open for VIPs only.
    bool needsVIP = false;
    bool guestsMayChooseDice = false;
    /// A screen may hide or disable it.
    const Ui::Node boardBtn = find("BoardButton");

private:
    void update() override;
    void openShop(ShopMenu& shop, bool openToGuests) const;

    const Ui::Node pawnBtn = find("PawnButton");
    const Ui::Node diceBtn = find("DiceButton");
    BoardsMenuMono boardsMenu;
    PawnsMenuMono pawnsMenu;
    DicesMenuMono dicesMenu;
};
