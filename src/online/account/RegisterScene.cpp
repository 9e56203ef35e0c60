/*
 * Checks the registration form, sends it, and turns the server's numeric answer into an error
 * beside the right field or a popup. The form is checked here first, so a request goes out only
 * when all rules hold. On success the new name and password are put into RememberedLogin and
 * OnlineScene is loaded, which finds them there and logs in by itself.
 */
#include "online/account/RegisterScene.h"

#include "foundation/RegexUtilities.h"
#include "foundation/Scenes.h"
#include "foundation/WWWClient.h"
#include "online/account/AccountTexts.h"
#include "online/account/RememberedLogin.h"
#include "platform/core/Url.h"
#include "platform/core/Utf8.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Unicode.h"

#include <regex>

using Platform::escapeURL;

namespace {

// Counts up from 1, so TOO_MANY is 5, while REGISTERED is set to 9. The numbers are the server's,
// so inserting a name in the middle would shift the meaning of those after it.
enum Reply { PASSWORDS_DIFFER = 1, BAD_USERNAME, EMAIL_TAKEN, USERNAME_TAKEN, TOO_MANY, REGISTERED = 9 };

// Shown both when the form's own check fails and when the server refuses the name.
std::string usernameRule() {
    return Texts::get("Enter at least 4 symbols") + "\n" + Texts::get("Enter only letters and digits");
}

} // namespace

RegisterScene::RegisterScene(Ui::Node scene) : VarloBehaviour(std::move(scene)) {
    onClick(registerButton, [this] { onRegisterClick(); });
    onClick("TermsText", [] { Ui::desktop().openURL(Config::TERMS_URL); });
    onClick("PrivacyPolicyText", [] { Ui::desktop().openURL(Config::PRIVACY_POLICY_URL); });
}

void RegisterScene::onBackClick() {
    Scenes::Load("OnlineScene");
}

void RegisterScene::showError(const std::string& field, const std::string& text) const {
    // The field name is half of a node name: "Email" leads to "EmailErrorText". The names in the
    // rules of checkForm have to match the scene for this reason.
    find(field + "ErrorText").setText(text);
}

bool RegisterScene::checkForm() const {
    const std::tuple<const char*, bool, std::string> rules[]{
        {"Email", RegexUtilities::IsValidEmail(typed("Email")), Texts::get("Invalid email")},
        {"Username", std::regex_match(typed("Username"), std::regex("[a-zA-Z0-9_]{4,16}")), usernameRule()},
        {"Password", Platform::Utf8::length(typed("Password")) >= SHORTEST_CREDENTIAL,
         Texts::get("Enter at least 4 symbols")},
        {"Password2", typed("Password2") == typed("Password"), Texts::get("Password does not match")},
        {"Terms", find("TermsToggle").get("checked").toBool(), Texts::get("Please accept terms of use")},
        {"Consent", find("ConsentToggle").get("checked").toBool(), Texts::get("Please consent to privacy policy")},
    };
    bool isValid = true;
    for (const auto& [field, holds, error] : rules) {
        // Runs for rules that hold too, which clears old errors, and the loop does not stop at the
        // first failure, so the player sees all of them at once.
        showError(field, holds ? "" : error);
        isValid = isValid && holds;
    }
    return isValid;
}

void RegisterScene::onRegisterClick() {
    if (!checkForm())
        return;
    // Keeps a second click from registering twice. The failure handler or onRegisterResult enables
    // the button again.
    registerButton.setEnabled(false);
    const std::string username = typed("Username"), password = typed("Password");
    // The password fills both password parts of the path, as checkForm has just found the two
    // fields equal.
    WWWClient www(this, Config::WEB_URL + Config::REGISTER_URL + "/username/" + escapeURL(username) + "/password/" +
                            escapeURL(password) + "/password2/" + escapeURL(password) + "/lang/" +
                            Ui::Unicode::toLower(Texts::lang()) + "/email/" + escapeURL(typed("Email")));
    www.Timeout = 20;
    // The name and password are copied into the callback, so what is remembered is what was sent,
    // even if the fields are edited meanwhile.
    www.OnDone = [=, this](const WebReply& reply) {
        onRegisterResult(Utils::parseInt(reply.text), username, password);
    };
    www.onFailOrTimeout([this](const WebReply&) {
        registerButton.setEnabled(true);
        popups.ShowPopup(Texts::get("Register failed. Please ensure you have internet and try again"));
    });
    www.Request();
}

void RegisterScene::onRegisterResult(int code, const std::string& username, const std::string& password) {
    // After success the button stays disabled, since the scene is about to change.
    registerButton.setEnabled(code != REGISTERED);
    switch (code) {
    case PASSWORDS_DIFFER: return showError("Password2", Texts::get("Password does not match"));
    case BAD_USERNAME: return showError("Username", usernameRule());
    case EMAIL_TAKEN: return showError("Email", Texts::get("Email is taken"));
    case USERNAME_TAKEN: return showError("Username", Texts::get("Username is taken"));
    case TOO_MANY: return popups.ShowPopup("Multiple registrations from this IP. Please try again in few minutes");
    // Storing has to come before the scene change, because OnlineScene looks for a remembered
    // login as soon as it is built.
    case REGISTERED: RememberedLogin::store({username, password}); return Scenes::Load("OnlineScene");
    }
}
