#pragma once

#include "platform/ui/Component.h"
#include "protocol/json/JsonNode.h"

/// The web service's books of friends and blocked players, for the logged-in user. Requests end with their owner.
namespace FriendsService {

/// Asks the player to try again or to write to support. The error's tag goes after it.
std::string supportFailureText();

/// `path` ends before "/id/". A refusal or an unreadable reply is shown in a dialog and gives an absent node in place
/// of the array; `onNoReply`, which may be empty, runs instead when nothing came back. A reply is traced after
/// `traceLabel` unless that is empty.
Ui::RoutineHandle loadList(Ui::Component& owner, const std::string& path, std::function<void(const JsonNode&)> onReply,
                           std::function<void()> onNoReply, std::string traceLabel = "");

/// "add", "remove", "block", "unblock", "approve" or "disapprove". Tells the player how it went.
void requestAction(Ui::Component& owner, const std::string& action, int playerID, std::function<void()> onSuccess);
/// The same without a word to the player.
void reportAction(Ui::Component& owner, const std::string& action, int playerID);

} // namespace FriendsService
