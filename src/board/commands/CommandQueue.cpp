/*
 * Holds commands and chat until they are due, in two lanes sorted by time under one mutex.
 * Producers add from any thread; the consumer takes one due entry at a time and gets nothing while
 * the earliest still lies ahead. Chat has its own limits, so a flood of it cannot crowd out the
 * game's commands.
 */
#include "board/commands/CommandQueue.h"

#include "engine/Constants.h"
#include "foundation/core/Utils.h"
#include "protocol/Commands.h"
#include "protocol/Messages.h"

using namespace FireSocket::Packets;

namespace Varlo::Client {

namespace {

// The game's commands are bounded where they come from: by the rules, or by the Wi-Fi host's waiting for each
// acknowledgement. Only a faulty sender gets this far ahead of the board.
constexpr std::size_t CAPACITY = 5000;
// What every seat of the largest table may say at once.
constexpr std::size_t CHAT_CAPACITY = Server::MAX_PLAYERS * ChatRate::BURST;

// Empty for anything but the two statements. The view refers to the constant, not to the entry, so
// it stays valid after the entry is moved.
std::string_view statementName(const CommandQueue::Entry& entry) {
    const auto* packet = std::get_if<Packet>(&entry);
    for (const std::string_view name : {Commands::UPDATE_MONEY_RESPONSE, Commands::UPDATE_PROPERTIES_RESPONSE}) {
        if (packet && packet->gamename == name)
            return name;
    }
    return {};
}

const Packet* chatLine(const CommandQueue::Entry& entry) {
    const auto* packet = std::get_if<Packet>(&entry);
    return packet && packet->gamename == Commands::CHAT_ROOM_MESSAGE ? packet : nullptr;
}

void traceIfRefused(bool isTaken) {
    if (!isTaken)
        Utils::trace("[ERROR] The command queue is full");
}

template <class Lane>
std::optional<typename Lane::mapped_type> takeDue(Lane& lane) {
    // The lane is sorted by due time, so if the first entry is not due, none is.
    if (lane.empty() || lane.begin()->first > Platform::clock().now())
        return std::nullopt;
    return std::move(lane.extract(lane.begin()).mapped());
}

} // namespace

void CommandQueue::handleAsyncCommand(std::string_view name, Server::MessagePtr message) {
    traceIfRefused(offer(name, std::move(message)));
}

bool CommandQueue::offer(std::string_view name, Server::MessagePtr message) {
    // Read before the message is moved away in the next statement.
    const int timeout = message->timeout;
    return add(GamePacket(std::string(name), std::move(message), 0), timeout);
}

void CommandQueue::onGameCommand(Packet packet) {
    traceIfRefused(add(std::move(packet), 0));
}

void CommandQueue::passTo(int playerID) {
    traceIfRefused(add(PassTo{playerID}, 0));
}

bool CommandQueue::add(Entry entry, int delayMilliseconds) {
    const std::lock_guard lock(m_mutex);
    // A negative delay counts as none.
    const auto due = Platform::clock().now() + Platform::Milliseconds(std::max(delayMilliseconds, 0));
    // Chat reports success even when addChat() drops the line, so it never causes a "full" trace.
    if (const Packet* line = chatLine(entry)) {
        addChat(*line, due);
        return true;
    }
    if (m_entries.size() >= CAPACITY)
        return false;
    // A delayed statement of the money or the properties must not undo a newer one: it comes forward instead.
    if (const std::string_view name = statementName(entry); !name.empty()) {
        // Looks only at entries due after the new one. If money is due at 3000 and a newer
        // statement of it at 1000, the older is moved to 1000 and put in ahead of the newer.
        // Properties are not moved by money, nor the reverse.
        for (auto later = m_entries.upper_bound(due); later != m_entries.end();) {
            // Steps on before the extraction, which would otherwise take the loop's position with
            // it.
            const auto older = later++;
            if (statementName(older->second) == name)
                m_entries.emplace(due, std::move(m_entries.extract(older).mapped()));
        }
    }
    m_entries.emplace(due, std::move(entry));
    return true;
}

// Expects the caller to hold the mutex. A line that cannot be read as chat is counted against
// sender 0.
void CommandQueue::addChat(Packet line, Platform::Milliseconds due) {
    const auto* chat = line.as<ChatRoomCmd>();
    if (!m_chatRate.allows(chat ? chat->sender : 0, Platform::clock().now()))
        return;
    // When full, the line due earliest makes room for the new one.
    if (m_chat.size() >= CHAT_CAPACITY)
        m_chat.erase(m_chat.begin());
    m_chat.emplace(due, std::move(line));
}

std::optional<CommandQueue::Entry> CommandQueue::take() {
    const std::lock_guard lock(m_mutex);
    return takeDue(m_entries);
}

std::optional<Packet> CommandQueue::takeChat() {
    const std::lock_guard lock(m_mutex);
    return takeDue(m_chat);
}

// Entries not yet due count too, so take() may return nothing although this is false.
bool CommandQueue::isEmpty() const {
    const std::lock_guard lock(m_mutex);
    return m_entries.empty() && m_chat.empty();
}

// Chat is left out: waiting lines do not count as commands.
bool CommandQueue::holdsCommandDueBy(Platform::Milliseconds time) const {
    const std::lock_guard lock(m_mutex);
    return !m_entries.empty() && m_entries.begin()->first <= time;
}

// The chat rate is kept, so clearing the lanes gives no sender a fresh allowance.
void CommandQueue::clear() {
    const std::lock_guard lock(m_mutex);
    m_entries.clear();
    m_chat.clear();
}

} // namespace Varlo::Client
