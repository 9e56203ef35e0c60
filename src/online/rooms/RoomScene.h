#pragma once

#include "foundation/VarloBehaviour.h"

/// What the room screens share: their talk with the game server. A screen's handlers end with it, and nobody else's.
class RoomScene : public Varlo::Client::VarloBehaviour {
protected:
    using Packet = FireSocket::Packets::Packet;
    using Table = FireSocket::Packets::Table;

    using VarloBehaviour::VarloBehaviour;

    /// Packets of that name reach handleCommand, one a frame.
    void listenTo(const char* name);
    /// For a reply that opens a scene. It runs on the listen thread, so that a "game starting" behind it wins.
    void listenAtOnce(const char* name, FireSocket::FireSocketClient::Handler handler);
    virtual void handleCommand(const Packet& packet) = 0;

    /// False without a connection.
    bool send(std::string_view name, const FireSocket::Packets::OutPacketMessage& request = {}) const;
    template <class Request>
    bool send(const Request& request) const requires requires {
        Request::name;
    }
    { return send(Request::name, request); }
    /// Sends "get tables" every few seconds from now on.
    void pollTables() { startRoutine(poll()); }

    /// Unless stopWaiting comes in time, says that the server is silent and runs the action.
    void awaitReply(std::function<void()> onSilence);
    void stopWaiting() { m_patience.stop(); }

    void VarloUpdate() override;
    void OnSceneExit() override { m_handlers.clear(); }
    void onBackClick() override;

private:
    Ui::Routine poll();

    Ui::RoutineHandle m_patience;
    ThreadSafeList<Packet> _commandsQueue;
    std::vector<Platform::Subscription> m_handlers;
};
