#pragma once

#include "board/BoardPart.h"

#include <deque>

/// The chat of a networked game. While the panel is closed, lines show as balloons at the seats.
class ChatPanel final : public BoardPart {
public:
    explicit ChatPanel(BoardParts& board);

    void say(const TableState::Player& sender, const std::string& text);
    /// A line of the history that has no balloon. It is printable.
    void note(const std::string& line);

private:
    void add(std::string line);
    void onChatSendClick() const;
    void onChatOnOffChange();
    bool chatEnabled() const { return m_switch.get("checked").toBool(); }
    void showLines() const;

    Ui::Node m_input = find("InputField");
    Ui::Node m_switch = find("OnOffToggle");
    std::deque<std::string> chatMessages;
};
