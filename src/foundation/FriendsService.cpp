/*
 * Talks to the web service about friends and blocked players, and turns its short text replies
 * into dialogs. List requests pass through one reader that gives the caller either a JSON array or
 * an absent node. Action requests share one builder for address and token; the talking variant
 * adds handlers that translate the reply, while the silent one sends the request bare. The account
 * id comes from the model each time a request is built.
 */
#include "foundation/FriendsService.h"

#include "foundation/ModelLocator.h"
#include "foundation/WWWClient.h"
#include "foundation/core/Config.h"
#include "foundation/core/Texts.h"
#include "foundation/core/Utils.h"
#include "foundation/dialogs/PopupManager.h"

using FriendsService::supportFailureText;
using std::to_string;

namespace {

constexpr double TIMEOUT_SECS = 8;
// Enough for a table's worth of friends, short of crowding the rest out of the trace's tail.
constexpr std::size_t TRACED_REPLY_LENGTH = 2000;

// Uses `accountID` and not `selfPlayerInfo.id`, which a game on the device overwrites with a seat
// id.
std::string myID() {
    return to_string(ModelLocator::getInstance().accountID);
}

// Empty text means there is nothing to say, so callers can pass on the result of a lookup
// unchecked.
void tell(const std::string& text) {
    if (!text.empty())
        PopupManager::instance().ShowPopup(text);
}

JsonNode readList(const std::string& reply) {
    // The error codes double as the keys of their translated texts.
    if (reply.starts_with("error_") || reply == "no_id") {
        tell(Texts::get(reply));
        return {};
    }
    const JsonNode list = JsonNode::tryParse(reply);
    if (list.isArray())
        return list;
    // Valid JSON of another kind, such as an object, is traced without a dialog. Text that does
    // not parse gets both.
    if (list.exists()) {
        Utils::trace("[ERROR] fb no friends data: " + Utils::truncateText(reply, 200));
    } else {
        Utils::trace("Facebook friends load problem. Please try again");
        tell("Friends load problem. Please try again");
    }
    return {};
}

// The token is made from both ids, so it belongs to this pair, and it is escaped because it
// becomes part of the path. For account 5, player 7 and "add" the address ends in
// /userID/7/myID/5/do/add/token/ and the token.
WWWClient actionRequest(Ui::Component& owner, const std::string& action, int playerID) {
    WWWClient client(&owner, Config::WEB_URL + Config::MANAGE_FRIENDS_URL + "/userID/" + to_string(playerID) +
                                 "/myID/" + myID() + "/do/" + action + "/token/" +
                                 Platform::escapeURL(ModelLocator::getPHPToken(myID(), playerID)));
    client.Timeout = TIMEOUT_SECS;
    return client;
}

// An unknown reply that does not begin with "fail" gives empty text, so no dialog appears.
// "fail_x" would be shown with the tag [#fail_x].
std::string refusalText(const std::string& reply) {
    if (reply.starts_with("invalid_auth_token"))
        return supportFailureText() + ": [INVALID TOKEN #2]" + reply;
    if (reply == "cant_friend_yourself")
        return supportFailureText() + ": [CANT FRIEND YOURSELF #3]";
    if (reply == "no_post")
        return supportFailureText() + ": [NO POST #4]";
    if (reply == "cant_add_you_blocked")
        return Texts::get("Failed. You cannot add this person because he blocked you");
    return reply.starts_with("fail") ? supportFailureText() + ": [#" + reply + "]" : "";
}

// "approve" and "disapprove" have no text here and so succeed without a dialog.
std::string successText(const std::string& action) {
    if (action == "add")
        return Texts::get("Friend request is sent. When the player approves it, you will see your new friend in the "
                          "'play with friends' menu");
    if (action == "remove")
        return Texts::get("Player is removed from your friends list");
    if (action == "block")
        return Texts::get("The player was blocked. He will not be able to join your games anymore, nor chat with you");
    if (action == "unblock")
        return Texts::get("You unblocked this player. You can add him as friend now, if you want");
    return "";
}

} // namespace

std::string FriendsService::supportFailureText() {
    return Texts::get("Please try again, or write to [email] and mention this error",
                      {{"email", Config::SUPPORT_EMAIL}});
}

Ui::RoutineHandle FriendsService::loadList(Ui::Component& owner, const std::string& path,
                                           std::function<void(const JsonNode&)> onReply,
                                           std::function<void()> onNoReply, std::string traceLabel) {
    WWWClient client(&owner, Config::WEB_URL + path + "/id/" + myID());
    client.Timeout = TIMEOUT_SECS;
    client.OnDone = [onReply = std::move(onReply), onNoReply = std::move(onNoReply),
                     traceLabel = std::move(traceLabel)](const WebReply& reply) {
        // An error or an empty text counts as no reply. `onReply` is called unchecked and must not
        // be empty.
        const bool hasReply = reply.error.empty() && !reply.text.empty();
        if (hasReply && !traceLabel.empty())
            Utils::trace(traceLabel + " " + Utils::truncateText(reply.text, TRACED_REPLY_LENGTH));
        if (hasReply)
            onReply(readList(reply.text));
        else if (onNoReply)
            onNoReply();
    };
    // Failures and time-outs run the same handler, which sorts them out by itself. This must
    // follow the assignment of `OnDone`, or an empty function would be passed.
    client.onFailOrTimeout(client.OnDone);
    return client.Request();
}

void FriendsService::requestAction(Ui::Component& owner, const std::string& action, int playerID,
                                   std::function<void()> onSuccess) {
    WWWClient client = actionRequest(owner, action, playerID);
    client.OnDone = [action, onSuccess = std::move(onSuccess)](const WebReply& reply) {
        // Both words mean success; any other reply goes to the refusal texts. `onSuccess` runs
        // after the dialog is asked for, and must not be empty.
        if (reply.text != "ok" && reply.text != "ok_hmm")
            return tell(refusalText(reply.text));
        tell(successText(action));
        onSuccess();
    };
    client.OnFail = [](const WebReply& reply) { tell(supportFailureText() + " " + reply.error); };
    client.OnDisposed = [] { tell(supportFailureText() + " Timeout"); };
    client.Request();
}

// No handlers are set, so neither a refusal nor a failure is noticed here.
void FriendsService::reportAction(Ui::Component& owner, const std::string& action, int playerID) {
    actionRequest(owner, action, playerID).Request();
}
