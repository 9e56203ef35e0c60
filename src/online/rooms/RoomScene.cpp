/*
 * Carries packets from the server connection to the screen: registered handlers put them in a
 * queue, and each frame takes one out for handleCommand. Requests go the other way through send. A
 * patience timer, restarted by awaitReply, reports a server that stays silent.
 */
#include "online/rooms/RoomScene.h"

#include "foundation/Scenes.h"
#include "foundation/core/Texts.h"
#include "platform/ui/Stage.h"

namespace {

constexpr double POLL_SECONDS = 7;
constexpr double PATIENCE_SECONDS = 8;

} // namespace

void RoomScene::listenTo(const char* name) {
    listenAtOnce(name, [this](const Packet& packet) { _commandsQueue.Add(packet); });
}

void RoomScene::listenAtOnce(const char* name, FireSocket::FireSocketClient::Handler handler) {
    if (const auto server = model.connection.get())
        m_handlers.push_back(server->RegisterPacketHandler(name, std::move(handler)));
}

bool RoomScene::send(std::string_view name, const FireSocket::Packets::OutPacketMessage& request) const {
    const auto server = model.connection.get();
    if (server)
        server->Send(name, request);
    return server != nullptr;
}

Ui::Routine RoomScene::poll() {
    for (;;) {
        co_await Ui::wait(POLL_SECONDS);
        send("get tables");
    }
}

void RoomScene::awaitReply(std::function<void()> onSilence) {
    // The earlier timer ends first, so a repeated request starts the eight seconds over.
    stopWaiting();
    m_patience = after(PATIENCE_SECONDS, [this, onSilence = std::move(onSilence)] {
        popups.ShowPopup(Texts::get("Connection failed. Please try again"));
        onSilence();
    });
}

void RoomScene::VarloUpdate() {
    VarloBehaviour::VarloUpdate();
    // The packet leaves the queue before the scene check, so one taken during a scene change is
    // dropped, not kept for later.
    if (const auto packet = _commandsQueue.TakeFirst(); packet && !Ui::Stage::current().isChangingScene())
        handleCommand(*packet);
}

void RoomScene::onBackClick() {
    Scenes::Load("LoggedLobbyScene");
}
