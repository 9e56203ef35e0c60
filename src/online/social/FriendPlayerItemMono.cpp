/*
 * Turns the buttons of a row into action names for the owner's callback: approve and unblock go at
 * once, disapprove and remove only after a confirmation.
 */
#include "online/social/FriendPlayerItemMono.h"

#include "foundation/core/Texts.h"
#include "foundation/core/Utils.h"
#include "foundation/dialogs/PopupManager.h"

// The argument is moved into doAction, so the handlers must call the member and not the argument.
FriendPlayerItemMono::FriendPlayerItemMono(Ui::Node node, int playerID, DoAction action)
    : Component(std::move(node)), playerID(playerID), doAction(std::move(action)) {
    onClick("Accept", [this] {
        trace("onAcceptClick");
        doAction("approve");
    });
    onClick("Reject", [this] {
        trace("onRejectClick");
        confirm("disapprove");
    });
    onClick("TrashBtn", [this] {
        trace("onDeleteClick");
        confirm("remove");
    });
    onClick("UnblockPlayer", [this] {
        trace("onUnlock");
        doAction("unblock");
    });
}

void FriendPlayerItemMono::trace(const char* press) const {
    Utils::trace(press + std::to_string(playerID) + " | " + node().name());
}

void FriendPlayerItemMono::confirm(const std::string& action) const {
    // With a copy: the row may be rebuilt while the question is open.
    PopupManager::instance().ask(Texts::get("Are you sure ?"), [send = doAction, action](int button) {
        // Button 0 is the yes; another answer sends nothing.
        if (button == 0)
            send(action);
    });
}
