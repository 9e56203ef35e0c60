#pragma once

#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "protocol/Message.h"

#include <functional>
#include <string_view>

// What the engine is handed. It makes these calls with its lock held, on the caller's thread or on one of the clock's,
// so a receiver only queues: it neither waits nor calls the engine back. Honouring a message's `timeout` is its job.
namespace Varlo::Server {

using FireSocket::Packets::MessagePtr;

/// The client on this device.
class CommandSink {
public:
    virtual void handleAsyncCommand(std::string_view name, MessagePtr message) = 0;

protected:
    ~CommandSink() = default;
};

/// The guests of a Wi-Fi game.
class WiFiPeers {
public:
    virtual void sendTo(int clientID, std::string_view name, MessagePtr message) = 0;
    virtual void sendToParticipants(std::string_view name, MessagePtr message) = 0;
    virtual void sendToOtherParticipants(int excludeClientID, std::string_view name, MessagePtr message) = 0;

protected:
    ~WiFiPeers() = default;
};

struct WiFiDevice {
    int playerID = 0;
    std::string name;
    std::string pawnID;
    std::string diceID;
};

/// Everything referred to must outlive the engine.
struct EngineHost {
    CommandSink& sendManager;
    /// Only in a Wi-Fi game.
    WiFiPeers* peers = nullptr;
    /// Only in pass-and-play: the person who must take the device, told before the commands that are meant for them.
    std::function<void(int playerID)> passClientHandler;
    Platform::Clock& clock = Platform::clock();
    Platform::Random& random = Platform::random();
};

} // namespace Varlo::Server
