#pragma once

#include "board/BoardPart.h"

/// The own player's strategy cards, one of which can be played in place of the roll.
class StrategyHand final : public BoardPart {
public:
    explicit StrategyHand(BoardParts& board) : BoardPart(board, "StrategyCards") {}

    void setMyStrategyCards();
    /// Forgets a card whose target was being picked.
    void cancelPick();
    /// The same, and hides the hand until it is dealt again.
    void putAway();
    /// True when the tap picked a card's target.
    bool tapPawns(const std::vector<int>& playerIDs);

    /// The properties of a StrategyCard layout.
    static Ui::Properties faceOf(const std::string& cardID);

private:
    void update() override;
    void onStrategyCardClick(Varlo::Model::StrategyCard card);
    void play(std::string cardID, int selectionID);

    Ui::Node strategyCardsHolder = find("Hand");
    bool m_playable = false;
    std::optional<Varlo::Model::StrategyCard> playingStrategyCard;
};
