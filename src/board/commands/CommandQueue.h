#pragma once

#include "engine/EngineHost.h"
#include "foundation/core/ChatRate.h"
#include "protocol/Packet.h"

#include <map>
#include <mutex>
#include <optional>
#include <variant>

namespace Varlo::Client {

/// What the rules side has sent and the board has not applied yet. Any thread adds; the frame step takes. It ends with
/// its scene, and so does every delayed command. Chat waits apart from the game's commands, in a place of its own that
/// keeps the newest lines, and only as many lines as people type: however fast it comes, it takes neither the room nor
/// the turn of a game's command.
class CommandQueue final : public Server::CommandSink {
public:
    /// In pass-and-play, the person whom the following commands are meant for.
    struct PassTo {
        int playerID;
    };
    using Entry = std::variant<FireSocket::Packets::Packet, PassTo>;

    /// From an engine, here or at the Wi-Fi host: held back for the message's `timeout`.
    void handleAsyncCommand(std::string_view name, Server::MessagePtr message) override;
    /// The same, from a sender that can be told no: false, and nothing is kept, when a game's command finds the queue
    /// full. A chat line is always taken, though it may not be shown.
    bool offer(std::string_view name, Server::MessagePtr message);
    /// From the game server, whose connection has seen to the delay.
    void onGameCommand(FireSocket::Packets::Packet packet);
    void passTo(int playerID);

    /// The entry that fell due first, if any has.
    std::optional<Entry> take();
    /// The chat line that fell due first, if any has.
    std::optional<FireSocket::Packets::Packet> takeChat();
    bool isEmpty() const;
    /// A game's command that was due by then waits still: what came after it on the same connection must wait too.
    bool holdsCommandDueBy(Platform::Milliseconds time) const;
    void clear();

private:
    bool add(Entry entry, int delayMilliseconds);
    void addChat(FireSocket::Packets::Packet line, Platform::Milliseconds due);

    mutable std::mutex m_mutex;
    std::multimap<Platform::Milliseconds, Entry> m_entries;
    std::multimap<Platform::Milliseconds, FireSocket::Packets::Packet> m_chat;
    ChatRate m_chatRate;
};

} // namespace Varlo::Client
