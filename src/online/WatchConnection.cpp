/*
 * Holds the watching connection in ModelLocator::watchConnection, which open fills, end empties
 * and the two queries read. A refusal from the server does not go back to the caller: the handler
 * leaves its code in BoardMailbox::pendingWatchResult. Starting to watch a room touches only the
 * model and the scene, not the connection.
 */
#include "online/WatchConnection.h"

#include "foundation/Mailboxes.h"
#include "foundation/ModelLocator.h"
#include "foundation/Scenes.h"
#include "foundation/core/Config.h"
#include "foundation/core/Utils.h"
#include "protocol/Commands.h"

using namespace FireSocket::Packets;

namespace {

void onWatchResponse(const Packet& packet) {
    // Code 0 leaves pendingWatchResult as it was, so only a refusal is handed on.
    if (packet.message->errorCode != 0)
        BoardMailbox::pendingWatchResult = packet.message->errorCode;
}

// The television screen speaks of its connection as the only one it has.
FireSocket::FireSocketClient::Callbacks traced(bool forTelevision) {
    const char* disconnected = forTelevision ? "[INFO] onDisconnected" : "[INFO] Watch onDisconnected";
    return {.onConnectCallback =
                [](bool isReconnect) { Utils::trace("[INFO] onConnect isReconnect:" + Utils::boolText(isReconnect)); },
            .onDisconnectCallback = [disconnected](bool) { Utils::trace(disconnected); },
            .onFailedCallback =
                [forTelevision, disconnected](bool) {
                    Utils::trace(forTelevision ? "[INFO] onConnectFailed->>calling onDisconnect"
                                               : "[INFO] onWatchConnectFailed");
                    if (forTelevision)
                        Utils::trace(disconnected);
                }};
}

// The answer arrives when the screen that asked is gone, so its handler stays with the connection.
struct HandledConnection {
    explicit HandledConnection(bool forTelevision)
        : client(Config::PLX_HOST, Config::GAME_PORT, traced(forTelevision)) {}

    // Must be declared before handler, whose initializer calls it; members are also destroyed in
    // reverse order, so the subscription goes first.
    FireSocket::FireSocketClient client;
    Platform::Subscription handler = client.RegisterPacketHandler(Commands::WATCH_RESPONSE, onWatchResponse);
};

} // namespace

void WatchConnection::open(bool forTelevision) {
    const auto handled = std::make_shared<HandledConnection>(forTelevision);
    // The shared pointer points at the client but owns the whole HandledConnection, so the packet
    // handler lives exactly as long as the connection does.
    ModelLocator::getInstance().watchConnection = {handled, &handled->client};
    handled->client.ConnectInBackground();
}

void WatchConnection::end() {
    // The field is emptied before Disconnect runs, so a second call finds null and does nothing.
    if (const auto connection = std::exchange(ModelLocator::getInstance().watchConnection, nullptr))
        connection->Disconnect(false, false);
}

bool WatchConnection::isConnecting() {
    const auto& connection = ModelLocator::getInstance().watchConnection;
    return connection && connection->isConnecting();
}

bool WatchConnection::isConnected() {
    const auto& connection = ModelLocator::getInstance().watchConnection;
    return connection && connection->isConnected();
}

void WatchConnection::watch(int roomID, const std::string& boardID) {
    ModelLocator& model = ModelLocator::getInstance();
    model.roomID = roomID;
    model.gameType = boardID.empty() ? "regular" : boardID;
    Scenes::Load("QuorbelScene", {{"roomID", std::to_string(roomID)}, {"isWatch", "true"}});
}
