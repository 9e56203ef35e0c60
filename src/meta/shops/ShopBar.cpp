/*
 * Runs the bar of three shop buttons and decides who may open each shop. The constructor adds the
 * three shops to the current scene, where they start as offline shops until sellOnline() switches
 * them over. update() keeps the pictures in step with the model, and openShop() applies the VIP
 * and guest rules at each tap.
 */
#include "meta/shops/ShopBar.h"

#include "foundation/ModelLocator.h"
#include "foundation/core/Config.h"
#include "foundation/core/Texts.h"
#include "foundation/dialogs/PopupManager.h"
#include "platform/ui/Stage.h"

namespace {

Ui::Node addToScene(std::string_view layout) {
    return Ui::Stage::current().scene().instantiate(layout);
}

} // namespace

ShopBar::ShopBar(Ui::Node bar)
    : Component(std::move(bar)), boardsMenu(addToScene("BoardMenu")), pawnsMenu(addToScene("PawnsMenu")),
      dicesMenu(addToScene("DicesMenu")) {
    onClick(boardBtn, [this] { openShop(boardsMenu, false); });
    onClick(pawnBtn, [this] { openShop(pawnsMenu, false); });
    // The flag is read at the tap, so a screen can still set it after the bar is built.
    onClick(diceBtn, [this] { openShop(dicesMenu, guestsMayChooseDice); });
    // Gives the buttons their pictures before the first frame.
    update();
}

void ShopBar::sellOnline(const std::function<void()>& coinsMenuCallback) {
    needsVIP = true;
    for (ShopMenu* shop : std::initializer_list<ShopMenu*>{&boardsMenu, &pawnsMenu, &dicesMenu}) {
        shop->isAnonymousUser = false;
        shop->coinsMenuCallback = coinsMenuCallback;
    }
}

// Every frame, since a host or a room can change the board too.
void ShopBar::update() {
    const std::string board = ModelLocator::getInstance().gameType.get();
    // A board that is not in the catalogue is shown as "regular".
    boardBtn.setPicture("Images/boards/" + (Catalog::boardPrices.find(board) ? board : "regular"));
    pawnBtn.setPicture("Images/pawns/" + pawnsMenu.firstChoice());
    diceBtn.setPicture("Images/dices/" + DicesMenuMono::choice());
}

void ShopBar::openShop(ShopMenu& shop, bool openToGuests) const {
    const SelfPlayerInfo& self = ModelLocator::getInstance().selfPlayerInfo;
    // The VIP rule comes first: on desktop, a guest without VIP gets this message and not the
    // guest refusal. Guests are refused only in online shops, and not on "apple" builds.
    if (needsVIP && Config::OS == "desktop" && !self.vip)
        PopupManager::instance().ShowPopup(Texts::get("You are not VIP. Please activate VIP to use this function"));
    else if (!shop.isAnonymousUser && !openToGuests && self.isGuest() && Config::OS != "apple")
        PopupManager::instance().refuseGuest();
    else
        shop.show();
}
