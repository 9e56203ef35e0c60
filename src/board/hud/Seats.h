#pragma once

#include "board/BoardPart.h"

/// The panel of each player beside the board.
class Seats final : public BoardPart {
public:
    explicit Seats(BoardParts& board) : BoardPart(board, "PlayersCanvas") {}

    /// Appends the player's panel, and gives the player its name as `viewID`.
    void add(TableState::Player& player);
    void markTurn(const TableState::Player& player);
    void setPlayerMoney(const TableState::Player& player, int rents) const;
    void animateMoney(const TableState::Player& player, std::int64_t differenceMoney);
    void bankruptPlayer(TableState::Player& player);
    void say(const TableState::Player& player, const std::string& text) const;

    Ui::Node panelOf(const TableState::Player& player) const {
        return node().tryFind(player.viewID.empty() ? "?" : player.viewID);
    }

private:
    Ui::Routine floatAway(Ui::Node amount);
};
