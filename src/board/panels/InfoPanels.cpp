/*
 * Shows what a player looks up: one property, another player's cards, or the rules of the game.
 * The land panel and the inventory are filled from the table each time they are shown. The rules
 * menu differs: its button only opens it, so it shows what setInfoMenu() last put there.
 */
#include "board/BoardParts.h"

#include "board/panels/PropertyFace.h"
#include "foundation/core/Texts.h"
#include "foundation/core/Utils.h"

namespace {
constexpr int HAUNTED_ROULETTE = 14;
} // namespace

InfoPanels::InfoPanels(BoardParts& board)
    : BoardPart(board, "LandInfoPanel"), inventoryPanel(board.scene.find("InventoryPanel")),
      infoMenu(board.scene.find("InfoMenu")) {
    for (const Ui::Node& panel : {node(), inventoryPanel, infoMenu})
        onClick(panel.find("CloseImage"), [panel] { panel.hide(); });
    onClick(board.scene.find("InfoButton"), [this] { infoMenu.show(); });
}

void InfoPanels::showLandInfoPanel(int landID) const {
    Utils::trace("showLandInfoPanel: " + std::to_string(landID));
    // The haunted board has its roulette there.
    if (landID == HAUNTED_ROULETTE && table.boardID() == "HelloweenBoard")
        return;
    const auto card = table.cardAt(landID);
    // Nothing opens for a place without a card or while the board reports active panels.
    if (!card || board.hasActivePanels(true))
        return;
    // The regular price is twice the mortgage value: 110 gives $220.
    node().set("title", Texts::get("Regular price is") + " $" + std::to_string(2LL * card->mortage));
    find("Card").set("card", propertyFace(table, *card));
    const auto owner = card->ownerID == 0 ? nullptr : table.getPlayerByID(card->ownerID);
    // An owner who cannot be found is shown like no owner at all, as for sale.
    find("Owner").setText(owner ? owner->username : Texts::get("FOR SALE"));
    find("Owner").setPicture(owner ? TableState::pawnPicture(*owner) : "Images/places/land");
    node().show();
}

void InfoPanels::showInventory(const TableState::Player& player) const {
    board.hideMenus();
    // A tap beside an open player menu only closes it.
    if (board.playerOptions.isOpen())
        return board.playerOptions.node().hide();
    const TableState::Cards cards = table.getPlayerProperties(player);
    // A player without cards gets no panel, though the menus have been hidden by then.
    if (cards.empty())
        return;
    const Ui::Node list = inventoryPanel.find("ContentImage");
    // The tiles of the player shown before must go, or the new ones would be added to them.
    list.destroyChildren();
    for (const auto& card : cards)
        list.instantiate("PropertyTile", {{"card", propertyFace(table, *card)}, {"enabled", false}});
    inventoryPanel.find("TitleText").setText(player.username);
    inventoryPanel.find("PawnImage").setPicture(TableState::pawnPicture(player));
    inventoryPanel.show();
}

void InfoPanels::setInfoMenu() const {
    const FireSocket::Packets::StartCmd& rules = table.rules;
    infoMenu.set("rules", Ui::Properties{{"auctionMode", rules.auctionMode},
                                         {"strategyCards", rules.strategyCards},
                                         {"fastGame", rules.isFastGame},
                                         {"specialDice", rules.speedDice},
                                         {"preboughtLands", rules.preboughtLands},
                                         {"jailRent", rules.jailRent},
                                         {"rentalWin", rules.rentalWin},
                                         {"capitalWin", rules.capitalWin}});
}

// The rules menu is left as it is; it closes through its own button.
void InfoPanels::close() const {
    node().hide();
    inventoryPanel.hide();
}
