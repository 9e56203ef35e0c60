#include "board/commands/CommandQueue.h"

#include "foundation/core/Utils.h"
#include "protocol/Commands.h"

using namespace FireSocket::Packets;

namespace Varlo::Client {

namespace {

// Only a flooding peer gets this far ahead of the board.
constexpr std::size_t CAPACITY = 5000;

std::string_view statementName(const CommandQueue::Entry& entry) {
    const auto* packet = std::get_if<Packet>(&entry);
    for (const std::string_view name : {Commands::UPDATE_MONEY_RESPONSE, Commands::UPDATE_PROPERTIES_RESPONSE}) {
        if (packet && packet->gamename == name)
            return name;
    }
    return {};
}

} // namespace

void CommandQueue::handleAsyncCommand(std::string_view name, Server::MessagePtr message) {
    const int timeout = message->timeout;
    add(GamePacket(std::string(name), std::move(message), 0), timeout);
}

void CommandQueue::add(Entry entry, int delayMilliseconds) {
    const std::lock_guard lock(m_mutex);
    if (m_entries.size() >= CAPACITY)
        return Utils::trace("[ERROR] The command queue is full");
    const auto due = Platform::clock().now() + Platform::Milliseconds(std::max(delayMilliseconds, 0));
    // A delayed statement of the money or the properties must not undo a newer one: it comes forward instead.
    if (const std::string_view name = statementName(entry); !name.empty()) {
        for (auto later = m_entries.upper_bound(due); later != m_entries.end();) {
            const auto older = later++;
            if (statementName(older->second) == name)
                m_entries.emplace(due, std::move(m_entries.extract(older).mapped()));
        }
    }
    m_entries.emplace(due, std::move(entry));
}

std::optional<CommandQueue::Entry> CommandQueue::take() {
    const std::lock_guard lock(m_mutex);
    if (m_entries.empty() || m_entries.begin()->first > Platform::clock().now())
        return std::nullopt;
    return std::move(m_entries.extract(m_entries.begin()).mapped());
}

bool CommandQueue::isEmpty() const {
    const std::lock_guard lock(m_mutex);
    return m_entries.empty();
}

void CommandQueue::clear() {
    const std::lock_guard lock(m_mutex);
    m_entries.clear();
}

} // namespace Varlo::Client
