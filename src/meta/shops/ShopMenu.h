#pragma once

#include "foundation/Catalog.h"
#include "foundation/dialogs/ModalPanel.h"

/// What the board, pawn and dice shops have in common: shelves of tiles, and the way from a tap to a purchase.
class ShopMenu : public ModalPanel {
public:
    using ModalPanel::ModalPanel;

    virtual void show();
    void onClose() override;

    /// Offline screens cannot sell; they send the player to the online menu.
    bool isAnonymousUser = true;
    /// Opens the coins panel for a player who is short.
    std::function<void()> coinsMenuCallback;

protected:
    struct Shelf {
        /// The path of the tiles' parent.
        std::string holder;
        Catalog::Prices prices;
        std::string pictureFolder;
        /// With an item's id, the translation key of its caption. Empty for none.
        std::string captionPrefix;
        std::function<void(const std::string& id)> select;
        /// The ids that are marked as chosen.
        std::function<std::vector<std::string>()> selection;
        /// What an offline screen says.
        std::string refusal;

        bool asksToSelect = false;
        bool asksToBuy = false;
        /// The balance is fetched anew before the charge.
        bool checksBalance = true;
        /// Chosen tiles show the number of their seat.
        bool numbersSelection = false;
    };

    /// Asked for each time the shop opens.
    virtual std::vector<Shelf> shelves() = 0;

private:
    struct Item {
        std::shared_ptr<const Shelf> shelf;
        std::string id;
        int price = 0;
        Ui::Node tile;

        bool isOwned() const;
    };

    void update() override;
    void stock(const std::shared_ptr<const Shelf>& shelf);
    void markTiles() const;
    bool waitingResponse() const;

    void onItemClick(const Item& item);
    void checkBalance(const Item& item);
    void buy(const Item& item);
    void select(const Item& item) const;
    void confirm(bool asks, const std::function<void()>& action) const;
    void offerCoins(bool closes);
    void onChargeFailed();

    std::vector<Item> m_items;
    /// Set while the balance is being fetched. Closing drops it, and with it the purchase.
    std::shared_ptr<const Item> m_awaitingBalance;
    bool m_shownBusy = false;
};
