/*
 * Keeps the latest chat lines, draws them as one text and sends what the user types. Lines from
 * players and plain notes both pass through add(), which limits the list and redraws it only while
 * the panel is open; opening the panel draws what came in meanwhile. The on/off switch is stored
 * as a preference and governs both the text and the balloons.
 */
#include "board/BoardParts.h"

#include "foundation/core/Config.h"
#include "foundation/core/Utils.h"
#include "platform/core/Preferences.h"
#include "platform/core/Utf8.h"

namespace {
constexpr std::size_t MAX_LINES = 100;
constexpr std::size_t LONGEST_LINE = 300;
} // namespace

ChatPanel::ChatPanel(BoardParts& board) : BoardPart(board, "ChatPanel") {
    const Ui::Node chatButton = board.scene.find("ChatButton");
    chatButton.setShown(table.isNetworked());
    onClick(chatButton, [this] {
        if (chatEnabled())
            Utils::trace("[INFO]OpeningChat");
        node().show();
        showLines();
        m_input.focus();
    });
    onClick("CloseImage", [this] { node().hide(); });
    onClick("SendButton", [this] { onChatSendClick(); });
    on(m_input, "accepted", [this] { onChatSendClick(); });
    // The stored state is set before the handler is attached, so restoring it does not run
    // onChatOnOffChange().
    m_switch.set("checked", Platform::preferences().getInt("chatEnabled", 1) == 1);
    on(m_switch, "toggled", [this] { onChatOnOffChange(); });
}

// The panel's lines are one text. Each is an isolate, the name and what is said inside it too, so that no line takes
// its direction from another or gives one to the next.
void ChatPanel::say(const TableState::Player& sender, const std::string& text) {
    const std::string said = Platform::Utf8::printable(text);
    // The text is shortened before it is wrapped. Cutting the finished line could remove the mark
    // that ends an isolate.
    add(Platform::Utf8::isolated(Platform::Utf8::isolated(sender.username) + ": " +
                                 Platform::Utf8::isolated(Utils::truncateText(said, LONGEST_LINE))));
    if (chatEnabled() && !isOpen())
        board.seats.say(sender, said);
}

void ChatPanel::note(const std::string& line) {
    add(Platform::Utf8::isolated(Utils::truncateText(line, LONGEST_LINE)));
}

void ChatPanel::add(std::string line) {
    chatMessages.push_back(std::move(line));
    // Lines come in one at a time, so dropping a single one is enough to keep the limit.
    if (chatMessages.size() > MAX_LINES)
        chatMessages.pop_front();
    if (isOpen())
        showLines();
}

void ChatPanel::showLines() const {
    std::string text;
    for (const std::string& line : chatMessages)
        text += line + '\n';
    find("Lines").setText(chatEnabled() ? text : "");
    find("AreaInputField").call("scrollToEnd");
}

void ChatPanel::onChatSendClick() const {
    Utils::trace("[INFO]ChatSend");
    const std::string text = m_input.text();
    // Text that is empty or too long is not sent, and it stays in the field for the user to
    // change.
    if (!text.empty() && Platform::Utf8::length(text) <= Config::CHAT_MESSAGE_MAX) {
        board.sendGame(FireSocket::Packets::ChatRoomRequestCmd(text));
        m_input.setText("");
    }
    m_input.focus();
}

void ChatPanel::onChatOnOffChange() {
    Platform::preferences().setInt("chatEnabled", chatEnabled() ? 1 : 0);
    // Switching off drops the lines so far. Those that arrive while chat is off are still
    // collected by add() and appear once it is switched on again.
    if (!chatEnabled())
        chatMessages.clear();
    showLines();
}
