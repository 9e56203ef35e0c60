#pragma once

#include "board/TableState.h"
#include "platform/ui/Component.h"

struct BoardParts;

/// A piece of the board scene's interface. It owns its objects and their state, and reaches the others through `board`.
class BoardPart : public Ui::Component {
public:
    /// On the scene's object of that name.
    BoardPart(BoardParts& board, std::string_view name);

    bool isOpen() const { return node().isShown(); }

protected:
    BoardParts& board;
    TableState& table;
};
