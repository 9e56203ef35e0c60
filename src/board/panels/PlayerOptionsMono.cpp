/*
 * Runs the menu of friend and block actions that opens when an online opponent is tapped. A tap
 * first loads the cached friend and block lists if they are missing, and otherwise shows the menu
 * for that player, whose id is kept in m_targetID. A button closes the menu, checks its action
 * against the cached lists, asks for confirmation where the action needs it, and then sends the
 * request. The request's callback loads both lists again.
 */
#include "board/BoardParts.h"

#include "foundation/FriendsService.h"
#include "foundation/core/Texts.h"
#include "foundation/core/Utils.h"
#include "foundation/dialogs/PopupManager.h"

using FireSocket::Packets::RequestFriendship;

namespace {
// Time for the other player to answer a friend request.
constexpr int ANSWER_SECS = 30;

// The cache may have changed since the menu was drawn; an action that no longer fits is not sent.
const char* misfitOf(const std::string& action, bool isFriend, bool isBlocked) {
    if (action == "add" && (isFriend || isBlocked))
        return "[ERROR] trying to add a friend that is either already friend, or blocked";
    if (action == "remove" && !isFriend)
        return "[ERROR] trying to remove a friend that is not a friend";
    if (action == "block" && isBlocked)
        return "[ERROR] trying to block a player that is already blocked";
    if (action == "unblock" && !isBlocked)
        return "[ERROR] trying to unblock a player that is not blocked";
    // A null result means that the action fits and may be sent.
    return nullptr;
}
} // namespace

PlayerOptionsMono::PlayerOptionsMono(BoardParts& board) : BoardPart(board, "PlayerOptions") {
    offer("AddFriend", "add", false);
    offer("RemoveFriend", "remove", true);
    offer("BlockPlayer", "block", true);
    offer("UnblockPlayer", "unblock", false);
}

void PlayerOptionsMono::offer(const char* button, const std::string& action, bool needsConfirmation) {
    onClick(button, [this, action, needsConfirmation] {
        onClose();
        // A copy, because m_targetID may belong to another player by the time the popup is
        // answered.
        const int playerID = m_targetID;
        // Checked at the tap, before the question is asked. It points to a string literal, so the
        // lambda can hold on to it while the popup is open.
        const char* misfit =
            misfitOf(action, board.friends.containsFriend(playerID), board.friends.isBlocked(playerID));
        const auto act = [this, action, playerID, misfit] {
            if (misfit)
                return Utils::trace(misfit);
            requestAction(action, playerID);
        };
        if (!needsConfirmation)
            return act();
        PopupManager::instance().ask(Texts::get("Are you sure ?"), [act](int answer) {
            if (answer == 0)
                act();
        });
    });
}

void PlayerOptionsMono::onPlayerOptionsClick(const TableState::Player& player) {
    if (!table.isOnline())
        return board.info.showInventory(player);
    Utils::trace("Options click " + player.viewID);
    Utils::trace("Clicked player " + player.username + " id: " + std::to_string(player.playerID));
    // Read before onClose() hides the menu, or the second tap would open it again.
    const bool isSecondTap = isOpen() && m_targetID == player.playerID;
    onClose();
    const int myID = table.model.accountID;
    if (isSecondTap || myID == 0 || player.playerID == myID || player.playerID < 0)
        return;
    // A missing list is only requested here and no menu opens, so it takes another tap once the
    // list is there.
    if (!board.friends.friendsLoaded())
        board.friends.loadFriends();
    else if (!board.friends.blocksLoaded())
        board.friends.loadBlocks();
    else
        show(player);
}

void PlayerOptionsMono::show(const TableState::Player& targetPlayer) {
    m_targetID = targetPlayer.playerID;
    node().set("isFriend", board.friends.containsFriend(m_targetID));
    node().set("isBlocked", board.friends.isBlocked(m_targetID));
    node().set("seat", board.seats.panelOf(targetPlayer));
    node().show();
}

void PlayerOptionsMono::requestAction(const std::string& action, int playerID) {
    FriendsService::requestAction(*this, action, playerID, [this, action, playerID] {
        board.friends.loadFriends();
        board.friends.loadBlocks();
        // Only adding a friend also goes over the game connection, when there is one, with a
        // refresh set for the end of the time to answer.
        if (const auto server = table.model.connection.get(); server && action == "add") {
            server->Send(RequestFriendship::name, RequestFriendship(playerID));
            board.friends.RefreshAfter(ANSWER_SECS);
        }
    });
}
