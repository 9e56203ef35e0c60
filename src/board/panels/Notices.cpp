/*
 * Shows short notices about purchases, mortgages, rents and strategy cards, and asks for the
 * device to be passed on in a pass-and-play game. The timed notices go through show(), which
 * closes the current one, creates the next from a layout and removes it after some seconds. The
 * pass-on panel stands apart from these and waits for its button.
 */
#include "board/BoardParts.h"

#include "board/panels/PropertyFace.h"
#include "engine/Constants.h"
#include "foundation/SoundUtils.h"
#include "foundation/core/Texts.h"
#include "foundation/core/Utils.h"

namespace {

constexpr int BIG_RENT = 200;

Ui::Value badgeOf(const TableState::Player& player) {
    return Ui::Properties{{"name", player.username}, {"pawn", TableState::pawnPicture(player)}};
}

} // namespace

Notices::Notices(BoardParts& board)
    : BoardPart(board, "Notices"), passToPlayerPanel(board.scene.find("PassToPlayerPanel")) {
    onClick(passToPlayerPanel.find("OKButton"), [this] { passToPlayerPanel.hide(); });
}

void Notices::show(const char* layout, Ui::Properties properties, double seconds) {
    close();
    m_shown = node().instantiate(layout, properties);
    m_shown.show();
    // The handler holds its own notice and not m_shown, which may refer to a newer one by then.
    // The timer of an old notice therefore cannot remove its successor.
    after(seconds, [notice = m_shown] { notice.destroy(); });
}

void Notices::showLand(const char* shower, const std::string& title, const Player& owner, int landID,
                       const std::string& caption) {
    Utils::trace(std::string(shower) + " -> removePanels()");
    // The panels are removed even if the card is then not found and no notice appears.
    board.removePanels();
    const auto card = table.cardAt(landID);
    if (!card)
        return Utils::trace("[WARNING] unable to find card " + std::to_string(landID));
    show("LandNotice",
         {{"title", title}, {"card", propertyFace(table, *card)}, {"player", badgeOf(owner)}, {"caption", caption}},
         2.3);
}

void Notices::showLandBoughtPanel(const Player& owner, int landID, int price) {
    showLand("[INFO]showLandBoughtPanel", Texts::get("LAND BOUGHT"), owner, landID, TableState::dollars(price));
}

void Notices::showMortagePanel(const Player& owner, int landID, bool isMortgage) {
    showLand("[INFO]showMortagePanel", Texts::get("MORTGAGE"), owner, landID,
             isMortgage ? Texts::get("mortgaged") : Texts::get("unmortgaged"));
}

void Notices::showRentPanel(int rent, const Player& loser, const Player& winner) {
    show("RentNotice",
         {{"payer", badgeOf(loser)},
          {"receiver", badgeOf(winner)},
          {"amount", Texts::get("RENT") + "  " + TableState::dollars(rent)},
          {"isSmall", rent < BIG_RENT},
          {"receiverInJail", rent == 0 && winner.placeIndex == Varlo::Server::JAIL_CELL}},
         3);
    // A rent of 200 already counts as big: it gets the effect, while 199 is shown as small. A
    // payer without a pawn position gets the notice but no effect.
    if (const auto pawn = board.view.pawns.positionOf(loser.playerID); pawn && rent >= BIG_RENT)
        board.view.props.playParticle(*pawn);
}

void Notices::showStrategyCardPlayedPanel(const Player& player, const std::string& cardID) {
    board.removePanels();
    show("StrategyNotice", {{"player", badgeOf(player)}, {"face", StrategyHand::faceOf(cardID)}}, 3);
    SoundUtils::instance().playSound(SoundUtils::STRATEGY_CARD_PLAYED);
    // Only the device of the one who played the card puts the hand away.
    if (table.isMe(player.playerID))
        board.hand.putAway();
}

void Notices::showPassToPlayerPanel(const Player& player) {
    // The order of the tests matters. Robots, with negative ids, drop out before the exchange, so
    // m_holderID keeps the last human. In the order 1, -2, 1 the second turn of player 1 brings no
    // prompt, while in the order 1, 2, 1 it does.
    if (!table.isPassAndPlay() || player.playerID < 0 || std::exchange(m_holderID, player.playerID) == player.playerID)
        return;
    passToPlayerPanel.set("player", badgeOf(player));
    passToPlayerPanel.show();
}
