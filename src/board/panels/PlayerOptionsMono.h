#pragma once

#include "board/BoardPart.h"

/// The menu beside an online opponent's panel: make or drop a friend, block or unblock.
class PlayerOptionsMono final : public BoardPart {
public:
    explicit PlayerOptionsMono(BoardParts& board);

    /// Opens the menu for that player, or closes it when it is theirs already.
    void onPlayerOptionsClick(const TableState::Player& player);

private:
    void show(const TableState::Player& targetPlayer);
    void onClose() const { node().hide(); }
    void offer(const char* button, const std::string& action, bool needsConfirmation);
    void requestAction(const std::string& action, int playerID);

    int m_targetID = 0;
};
