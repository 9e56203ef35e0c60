/*
 * Fills a shop with tiles and takes a tap through to a choice or a purchase. show() rebuilds the
 * tiles from the shelves that a subclass supplies. onItemClick() then selects an owned item,
 * refuses, offers coins, or goes on to checkBalance() and buy(), as the shelf's flags direct.
 * While a balance or a charge is pending, waitingResponse() makes the shop ignore taps.
 */
#include "meta/shops/ShopMenu.h"

#include "foundation/ModelLocator.h"
#include "foundation/core/Config.h"
#include "foundation/core/Texts.h"
#include "foundation/core/Utils.h"
#include "foundation/dialogs/PopupManager.h"
#include "meta/coins/Wallet.h"
#include "platform/core/Preferences.h"

#include <algorithm>

bool ShopMenu::Item::isOwned() const {
    return price == 0 || Wallet::owns(id);
}

void ShopMenu::show() {
    m_items.clear();
    for (Shelf& shelf : shelves())
        stock(std::make_shared<const Shelf>(std::move(shelf)));
    markTiles();
    find("CoinsText").setShown(Config::ENABLE_IAP && !isAnonymousUser);
    update();
    open();
}

void ShopMenu::onClose() {
    m_awaitingBalance = nullptr;
    ModalPanel::onClose();
}

void ShopMenu::stock(const std::shared_ptr<const Shelf>& shelf) {
    const Ui::Node holder = find(shelf->holder);
    // Each shelf needs a holder of its own, as this would remove the tiles of another shelf
    // stocked there before.
    holder.destroyChildren();
    for (const auto& [id, price] : shelf->prices) {
        const std::string caption = shelf->captionPrefix.empty() ? "" : Texts::get(shelf->captionPrefix + id);
        const Ui::Node tile = holder.instantiate(
            "ShopTile",
            {{"objectName", id}, {"art", shelf->pictureFolder + id}, {"caption", caption}, {"price", price}});
        m_items.push_back({shelf, id, price, tile});
        // Captures a copy, since a reference into m_items would break when the vector grows or is
        // cleared.
        onClick(tile, [this, item = m_items.back()] { onItemClick(item); });
    }
}

void ShopMenu::markTiles() const {
    for (const Item& item : m_items) {
        const std::vector<std::string> selection = item.shelf->selection();
        const auto place = std::ranges::find(selection, item.id);
        item.tile.set("selected", place != selection.end());
        // Seats count from 1 in the order of choice. An unchosen tile gets one past the last, so
        // the number only means something together with "selected".
        item.tile.set("seat", item.shelf->numbersSelection ? static_cast<int>(place - selection.begin()) + 1 : 0);
        item.tile.set("locked", !item.isOwned());
    }
}

bool ShopMenu::waitingResponse() const {
    return m_awaitingBalance || Wallet::isCharging();
}

void ShopMenu::update() {
    find("CoinsText").setText(std::to_string(ModelLocator::getInstance().numCoins));
    // Stops here unless the busy state has changed since the last call, so tiles are not marked
    // anew every frame.
    if (std::exchange(m_shownBusy, waitingResponse()) == waitingResponse())
        return;
    node().set("busy", m_shownBusy);
    // The charge that ended may have come from an earlier screen.
    markTiles();
}

void ShopMenu::onItemClick(const Item& item) {
    if (waitingResponse())
        return;
    if (item.isOwned())
        confirm(item.shelf->asksToSelect, [this, item] { select(item); });
    else if (isAnonymousUser)
        PopupManager::instance().ShowPopup(item.shelf->refusal);
    else if (ModelLocator::getInstance().numCoins < item.price)
        offerCoins(true);
    else if (item.shelf->checksBalance)
        checkBalance(item);
    else
        buy(item);
}

void ShopMenu::checkBalance(const Item& item) {
    m_awaitingBalance = std::make_shared<const Item>(item);
    ModelLocator::getInstance().refreshCoins(
        [this, awaited = std::weak_ptr(m_awaitingBalance)](std::optional<int> balance) {
            const auto wanted = awaited.lock();
            if (!wanted)
                return;
            // Ends the busy state, while wanted keeps the item alive for the steps below. With a
            // price of 50 and 60 coins shown, a fresh balance of 40 still ends in offerCoins().
            m_awaitingBalance = nullptr;
            if (!balance)
                onChargeFailed();
            else if (*balance < wanted->price)
                offerCoins(!wanted->shelf->asksToBuy);
            else
                buy(*wanted);
        });
}

void ShopMenu::buy(const Item& item) {
    // The item is copied because the player's answer, and then the charge, can come after the
    // caller's reference is gone.
    confirm(item.shelf->asksToBuy, [this, item] {
        // Only the boards ask for the balance and then for a yes.
        if (item.shelf->checksBalance && item.shelf->asksToBuy)
            Utils::trace("INITIATE CHARGE");
        Wallet::charge(item.id, item.price,
                       ifAlive([this, item](bool paid) { paid ? select(item) : onChargeFailed(); }));
    });
}

void ShopMenu::select(const Item& item) const {
    item.shelf->select(item.id);
    // Follows the shelf's own select(), whose writes it saves.
    Platform::preferences().flush();
    markTiles();
}

void ShopMenu::confirm(bool asks, const std::function<void()>& action) const {
    if (!asks)
        return action();
    PopupManager::instance().ask(Texts::get("Are you sure ?"), ifAlive([action](int button) {
                                     // Button 0 is the yes; any other answer drops the action.
                                     if (button == 0)
                                         action();
                                 }));
}

void ShopMenu::offerCoins(bool closes) {
    if (closes)
        onClose();
    if (coinsMenuCallback)
        coinsMenuCallback();
}

void ShopMenu::onChargeFailed() {
    onClose();
    PopupManager::instance().ShowPopup(Texts::get("Sending failed. Please try again"));
}
