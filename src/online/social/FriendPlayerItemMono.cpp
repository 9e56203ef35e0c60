#include "online/social/FriendPlayerItemMono.h"

#include "foundation/core/Texts.h"
#include "foundation/dialogs/PopupManager.h"

FriendPlayerItemMono::FriendPlayerItemMono(Ui::Node node, DoAction action)
    : Component(std::move(node)), doAction(std::move(action)) {
    onClick("Accept", [this] { doAction("approve"); });
    onClick("Reject", [this] { confirm("disapprove"); });
    onClick("TrashBtn", [this] { confirm("remove"); });
    onClick("UnblockPlayer", [this] { doAction("unblock"); });
}

void FriendPlayerItemMono::confirm(const std::string& action) const {
    // With a copy: the row may be rebuilt while the question is open.
    PopupManager::instance().ask(Texts::get("Are you sure ?"), [send = doAction, action](int button) {
        if (button == 0)
            send(action);
    });
}
