#include "foundation/VarloBehaviour.h"

#include "foundation/GlobalCommands.h"
#include "foundation/Scenes.h"
#include "foundation/SoundUtils.h"
#include "foundation/core/Utils.h"
#include "foundation/dialogs/ModalPanel.h"
#include "platform/core/Preferences.h"
#include "platform/ui/Stage.h"

namespace Varlo::Client {

namespace {

// On the stage's own component, so that a player who changes screen does not miss the table.
void startCountDown(const FireSocket::Packets::TourInfo& table) {
    static Ui::RoutineHandle running;
    running.stop();
    running = Ui::Stage::current().persistent().startRoutine(
        ModelLocator::getInstance().StartGameAfter(table.delay, table.startSecs, table.roomID));
}

} // namespace

VarloBehaviour::VarloBehaviour(Ui::Node scene) : Component(std::move(scene)) {
    model.currentMonoScene = this;
    if (node().get("hasBackButton").toBool())
        onClick("BackButton", [this] { onBackClick(); });
}

VarloBehaviour::~VarloBehaviour() {
    model.currentMonoScene = nullptr;
    SoundUtils::instance().onSceneClosed();
}

void VarloBehaviour::update() {
    VarloUpdate();
    if (!Ui::Stage::current().backPressed() || popups.answerBack())
        return;
    if (ModalPanel* panel = ModalPanel::topmost(); !panel)
        onBackClick();
    else if (!popups.isOpen())
        panel->onClose();
}

void VarloBehaviour::VarloUpdate() {
    switchScene();
    if (pendingHideBanner.exchange(false))
        ModelLocator::clearBanner();
    if (const auto server = model.connection.get())
        server->update();
    // The watch connection is only carried through the connect its owner began: it never closes or reconnects here.
    if (const auto watch = model.watchConnection)
        watch->updateConnect();
    // A dialog opened now would be lost with the scene, so notices wait for the next one.
    if (Ui::Stage::current().isChangingScene())
        return;
    if (const auto packet = globalCommandsQueue.TakeFirst())
        GlobalCommands::handleCommand(*this, *packet);
    if (const std::string notice = pendingAdminMessage.take(); !notice.empty())
        popups.ShowPopup(notice);
    if (const auto table = tourInfo.take())
        startCountDown(*table);
}

void VarloBehaviour::switchScene() {
    const std::string next = Scenes::takePendingScene();
    if (next.empty())
        return;
    Utils::trace("[SCENE] " + next);
    Platform::guarded([this] { OnSceneExit(); });
    // What a failed write left in memory, as the emptied save of a finished game, reaches the disk once it can.
    Platform::preferences().flush();
    Ui::Stage::current().loadScene(next);
}

void VarloBehaviour::showMainThreadMessage(std::string msg, double delaySecs) {
    after(delaySecs, [this, msg = std::move(msg)] { popups.ShowPopup(msg); });
}

void VarloBehaviour::showNotice(const std::string& text) {
    if (!popups.isOpen())
        popups.ShowPopup(text);
}

} // namespace Varlo::Client
