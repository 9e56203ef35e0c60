#pragma once

#include "engine/EngineHost.h"
#include "protocol/Packet.h"

#include <map>
#include <mutex>
#include <optional>
#include <variant>

namespace Varlo::Client {

/// What the rules side has sent and the board has not applied yet. Any thread adds; the frame step takes. It ends with
/// its scene, and so does every delayed command.
class CommandQueue final : public Server::CommandSink {
public:
    /// In pass-and-play, the person whom the following commands are meant for.
    struct PassTo {
        int playerID;
    };
    using Entry = std::variant<FireSocket::Packets::Packet, PassTo>;

    /// From an engine, here or at the Wi-Fi host: held back for the message's `timeout`.
    void handleAsyncCommand(std::string_view name, Server::MessagePtr message) override;
    /// From the game server, whose connection has seen to the delay.
    void onGameCommand(FireSocket::Packets::Packet packet) { add(std::move(packet), 0); }
    void passTo(int playerID) { add(PassTo{playerID}, 0); }

    /// The entry that fell due first, if any has.
    std::optional<Entry> take();
    bool isEmpty() const;
    void clear();

private:
    void add(Entry entry, int delayMilliseconds);

    mutable std::mutex m_mutex;
    std::multimap<Platform::Milliseconds, Entry> m_entries;
};

} // namespace Varlo::Client
