/*
 * Prompts for an e-mail address, checks its form and sends it to the web service with the player's
 * id and a token. showProblematicEmail() and send() form a loop: an address refused here or by the
 * service brings the prompt back with an error line, until one is accepted or the player cancels.
 * Other outcomes end in a plain popup.
 */
#include "online/social/TournamentEmail.h"

#include "foundation/FriendsService.h"
#include "foundation/ModelLocator.h"
#include "foundation/RegexUtilities.h"
#include "foundation/WWWClient.h"
#include "foundation/core/Config.h"
#include "foundation/core/Texts.h"
#include "foundation/core/Utils.h"
#include "foundation/dialogs/PopupManager.h"

namespace {

constexpr double TIMEOUT_SECS = 10;

void tell(const std::string& text) {
    PopupManager::instance().ShowPopup(text);
}

void onSetEmailFailed(const WebReply& reply) {
    // The body may be a whole error page, so the player sees no more than a cut of it, and the
    // word "null" if it is empty.
    const std::string error = reply.text.empty() ? "null" : Utils::truncateText(reply.text, 200);
    // Not the reply: an error page may quote the request's token.
    Utils::trace("onSetEmailFailed:: " + reply.error);
    tell(FriendsService::supportFailureText() + " : " + error);
}

} // namespace

void TournamentEmail::showProblematicEmail(const std::string& errorLine) {
    Ui::Markup prompt = Texts::get("Enter a valid email to register for this tournament");
    if (!errorLine.empty())
        prompt += Ui::Markup("\n\n") + Ui::Markup::highlight(errorLine);
    // ifAlive ties the answer to this component, because the popup belongs to the PopupManager and
    // may still be open when the component is gone.
    PopupManager::instance().ShowInputPopup(prompt, "", "", {Texts::get("Send email"), Texts::get("Cancel")},
                                            ifAlive([this](const std::string& email, int button) {
                                                // Buttons are numbered in the order they are listed:
                                                // 0 is "Send email", 1 is "Cancel", which does
                                                // nothing.
                                                if (button == 0)
                                                    send(email);
                                            }));
}

void TournamentEmail::send(const std::string& email) {
    if (!RegexUtilities::IsValidEmail(email))
        return showProblematicEmail(Texts::get("Invalid email"));
    // The token is made from the address as typed and the id, and both also travel in the path.
    // Address and token are escaped only for the URL, since a "/" within either would otherwise
    // split the path.
    const int myID = ModelLocator::getInstance().selfPlayerInfo.id;
    WWWClient client(this, Config::WEB_URL + Config::SET_EMAIL + "email/" + Platform::escapeURL(email) + "/playerID/" +
                               std::to_string(myID) + "/token/" +
                               Platform::escapeURL(ModelLocator::getPHPToken(email, myID)));
    client.Timeout = TIMEOUT_SECS;
    client.OnDone = [this](const WebReply& reply) { onSetEmailResult(reply.text); };
    client.OnFail = onSetEmailFailed;
    // Treated as the timeout: there is no reply to show, so the text only asks to try again.
    client.OnDisposed = [] {
        Utils::trace("onUserDataTimedOut");
        tell(Texts::get("Sending failed. Please try again"));
    };
    client.Request();
}

void TournamentEmail::onSetEmailResult(const std::string& reply) {
    // The replies are compared as whole words, except "invalid_request", which may stand anywhere
    // in a longer text. Only "invalid_email_pid" reopens the prompt.
    if (reply == "invalid_email_pid")
        showProblematicEmail(Texts::get("Invalid email"));
    else if (reply.find("invalid_request") != std::string::npos)
        tell(Texts::get("Invalid email") + " :: invalid_request");
    else if (reply == "no_player")
        tell(Texts::get("Error") + " :: no_player");
    else if (reply == "ok")
        tell(Texts::get("Email was set. Please open your email box and confirm your email with the link we just sent. "
                        "Then you can register to the tournament"));
}
