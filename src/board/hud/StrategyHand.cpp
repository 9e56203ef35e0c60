/*
 * Shows the player's own strategy cards and plays the one that is clicked. A card without a target
 * is sent at once; otherwise it waits in playingStrategyCard, and the hand stays hidden, until a
 * place is picked through the land selection or a pawn through tapPawns(). All paths end in
 * play(), which puts the hand away until setMyStrategyCards() deals it again.
 */
#include "board/BoardParts.h"

#include "foundation/core/Texts.h"
#include "foundation/core/Utils.h"
#include "platform/ui/Resources.h"

namespace {
constexpr int TARGET_PLAYER = 1;
constexpr int TARGET_LAND = 2;
} // namespace

Ui::Properties StrategyHand::faceOf(const std::string& cardID) {
    const std::string picture = Ui::Resources::nameIn("Images/strategycards/", cardID);
    return {{"cardID", cardID},
            {"picture", Ui::Resources::exists(picture) ? picture : "Images/icons/cards"},
            {"text", Texts::get(cardID)}};
}

void StrategyHand::setMyStrategyCards() {
    strategyCardsHolder.destroyChildren();
    for (const Varlo::Model::StrategyCard& card : table.me().strategyCards) {
        Ui::Properties face = faceOf(card.id);
        face.insert(face.end(), {{"objectName", card.id}, {"enabled", card.canUse}});
        // The handler keeps its own copy of the card, so it does not depend on the player's list
        // staying unchanged.
        onClick(strategyCardsHolder.instantiate("StrategyCard", face), [this, card] { onStrategyCardClick(card); });
    }
    m_playable = true;
}

void StrategyHand::update() {
    // Before the first turn the cards are there to be read; on a shared device they would be somebody else's.
    const bool isIntro = table.currentPlayerID == 0 && !table.isPassAndPlay();
    strategyCardsHolder.setShown(m_playable && (table.isMyTurn() || isIntro) && !playingStrategyCard &&
                                 !board.hasActivePanelsBesideJail(true));
}

void StrategyHand::putAway() {
    m_playable = false;
    cancelPick();
}

void StrategyHand::cancelPick() {
    // Without a waiting card nothing is touched, so a selection opened for another reason stays
    // open.
    if (!std::exchange(playingStrategyCard, std::nullopt))
        return;
    board.selection.disableAllAction();
    board.view.pawns.highlight({});
}

void StrategyHand::onStrategyCardClick(Varlo::Model::StrategyCard card) {
    Utils::trace("CLICKED CARD: " + card.id);
    // The hand can also be shown before the first turn, when a click must not play anything.
    if (!table.isMyTurn())
        return;
    board.turn.cancelFastPlay();
    playingStrategyCard = card;
    if (card.selType == TARGET_LAND) {
        board.selection.ask(Texts::get("Tap a lit place"), card.options,
                            [this, id = card.id](int place) { play(id, place); });
    } else if (card.selType == TARGET_PLAYER) {
        // No places and an empty callback: this shows the question and makes the selection swallow
        // taps on the board, while the real answer comes through tapPawns().
        board.selection.ask(Texts::get("Tap a ringed pawn"), {}, [](int) {});
        board.view.pawns.highlight(card.options);
    } else {
        play(card.id, 0);
    }
}

bool StrategyHand::tapPawns(const std::vector<int>& playerIDs) {
    if (!playingStrategyCard || playingStrategyCard->selType != TARGET_PLAYER)
        return false;
    // One tap may cover several pawns, and the first of them that the card allows is taken: tapped
    // 3, 5, 2 with options 2, 5 gives 5. After a miss the card goes on waiting.
    const auto target = std::ranges::find_first_of(playerIDs, playingStrategyCard->options);
    if (target != playerIDs.end()) {
        Utils::trace("ALL OK for plr: " + std::to_string(*target));
        play(playingStrategyCard->id, *target);
    }
    return target != playerIDs.end();
}

// The id is taken by value because tapPawns() passes it from playingStrategyCard, which putAway()
// clears before the id is sent.
void StrategyHand::play(std::string cardID, int selectionID) {
    putAway();
    board.turn.showRollButton(false);
    board.sendGame(FireSocket::Packets::PlayStrategyCardRequestCmd(std::move(cardID), selectionID));
}
