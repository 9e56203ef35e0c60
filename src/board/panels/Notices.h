#pragma once

#include "board/BoardPart.h"

/// The short announcements of what a player has just done, one at a time, and the hand-over in pass-and-play.
class Notices final : public BoardPart {
public:
    using Player = TableState::Player;

    explicit Notices(BoardParts& board);

    void showLandBoughtPanel(const Player& owner, int landID, int price);
    void showMortagePanel(const Player& owner, int landID, bool isMortgage);
    void showRentPanel(int rent, const Player& loser, const Player& winner);
    void showStrategyCardPlayedPanel(const Player& player, const std::string& cardID);
    bool isBlocking() const { return bool(m_shown); }
    void close() const { m_shown.destroy(); }

    /// Only when the device goes to another person than the one who has it.
    void showPassToPlayerPanel(const Player& player);

private:
    void show(const char* layout, Ui::Properties properties, double seconds);
    /// `shower` names the notice in the trace.
    void showLand(const char* shower, const std::string& title, const Player& owner, int landID,
                  const std::string& caption);

    Ui::Node passToPlayerPanel;
    Ui::Node m_shown;
    int m_holderID = 0;
};
