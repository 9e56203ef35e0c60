#include "board/commands/CommandQueue.h"

#include "foundation/core/Utils.h"

namespace Varlo::Client {

namespace {
// Only a flooding peer gets this far ahead of the board.
constexpr std::size_t CAPACITY = 5000;
} // namespace

void CommandQueue::handleAsyncCommand(std::string_view name, Server::MessagePtr message) {
    const int timeout = message->timeout;
    add(FireSocket::Packets::GamePacket(std::string(name), std::move(message), 0), timeout);
}

void CommandQueue::add(Entry entry, int delayMilliseconds) {
    const std::lock_guard lock(m_mutex);
    if (m_entries.size() >= CAPACITY)
        return Utils::trace("[ERROR] The command queue is full");
    m_entries.emplace(Platform::clock().now() + Platform::Milliseconds(std::max(delayMilliseconds, 0)),
                      std::move(entry));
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
