#pragma once

#include "engine/SinglePlayerController.h"
#include "foundation/core/ThreadSafeList.h"
#include "protocol/Messages.h"

namespace Support {

/// The game of one room, on the engine in the mode that serves several devices. It has no device of its own.
class HostedGame final : Varlo::Server::CommandSink, Varlo::Server::WiFiPeers {
public:
    struct Command {
        std::string name;
        FireSocket::Packets::MessagePtr message;
        /// 0 for everybody, watchers included.
        int onlyFor = 0;
        int exceptFor = 0;
    };

    /// In a team game neighbours are team-mates. Nobody may have the id of the engine's own device.
    HostedGame(const FireSocket::Packets::Table& table, const std::vector<Varlo::Server::WiFiDevice>& people);

    std::optional<Command> takeCommand() { return m_outbox.TakeFirst(); }
    /// What a watcher must be told to catch up.
    std::vector<Command> briefing();
    Varlo::Server::SinglePlayerController& engine() { return m_engine; }

private:
    using MessagePtr = FireSocket::Packets::MessagePtr;

    void handleAsyncCommand(std::string_view, MessagePtr) override {}
    void sendTo(int clientID, std::string_view name, MessagePtr message) override;
    void sendToParticipants(std::string_view name, MessagePtr message) override;
    void sendToOtherParticipants(int excludeClientID, std::string_view name, MessagePtr message) override;

    const int m_firstPersonID;
    ThreadSafeList<Command> m_outbox;
    /// Under the engine's lock. While it is set, it takes what is sent to one player.
    std::vector<Command>* m_briefing = nullptr;
    Platform::Random m_random;
    Varlo::Server::SinglePlayerController m_engine;
};

} // namespace Support
