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
    if (packet.message->errorCode != 0)
        BoardMailbox::pendingWatchResult = packet.message->errorCode;
}

// The answer arrives when the screen that asked is gone, so its handler stays with the connection.
struct HandledConnection {
    FireSocket::FireSocketClient client{Config::PLX_HOST, Config::GAME_PORT};
    Platform::Subscription handler = client.RegisterPacketHandler(Commands::WATCH_RESPONSE, onWatchResponse);
};

} // namespace

void WatchConnection::open() {
    const auto handled = std::make_shared<HandledConnection>();
    ModelLocator::getInstance().watchConnection = {handled, &handled->client};
    if (!handled->client.Connect())
        Utils::trace("[INFO] onWatchConnectFailed");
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
