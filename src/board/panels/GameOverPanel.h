#pragma once

#include "board/BoardPart.h"

/// The final table.
class GameOverPanel final : public BoardPart {
public:
    explicit GameOverPanel(BoardParts& board) : BoardPart(board, "GameOverPanel") {}

    /// The columns list the winner first. One that is too short leaves its cells empty.
    void showGameOverPanel(const FireSocket::Packets::GameOverCmd& result) const;

private:
    void addRow(const FireSocket::Packets::GameOverCmd& result, std::size_t row) const;
};
