#pragma once

#include "foundation/ModelLocator.h"
#include "foundation/core/ThreadSafeList.h"
#include "foundation/dialogs/PopupManager.h"
#include "protocol/messages/Tournament.h"

namespace Varlo::Client {

/// The base of every scene controller; its layout is a GameScreen. The frame step is where work left by other threads
/// and screens reaches the main thread.
class VarloBehaviour : public Ui::Component {
public:
    explicit VarloBehaviour(Ui::Node scene);
    ~VarloBehaviour() override;

    // Left by the listen thread for the next frame step of any scene.
    static inline ThreadSafeList<FireSocket::Packets::Packet> globalCommandsQueue;
    static inline Guarded<std::string> pendingAdminMessage;
    static inline std::atomic<bool> pendingHideBanner = false;
    static inline Guarded<std::optional<FireSocket::Packets::TourInfo>> tourInfo;

    /// Shows a one-button dialog after the delay, if this scene is still open by then.
    void showMainThreadMessage(std::string msg, double delaySecs);
    /// A one-button dialog about something outside the scene, unless it would take the place of an open one.
    void showNotice(const std::string& text);
    /// An invitation link would open another scene: `follow` does it. A game saves itself and leaves first, and when
    /// that save fails the player may stay, and `follow` is never called.
    virtual void leaveForInvitation(std::function<void()> follow) { follow(); }

protected:
    /// Every frame. An override calls this one first.
    virtual void VarloUpdate();
    /// The next scene is about to load.
    virtual void OnSceneExit() {}
    /// Escape while no ModalPanel is open, or the screen's "BackButton" if it has one.
    virtual void onBackClick() {}

    ModelLocator& model = ModelLocator::getInstance();
    PopupManager popups{find("PopupManager")};

private:
    void update() final;
    void switchScene();
};

} // namespace Varlo::Client
