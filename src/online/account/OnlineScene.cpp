/*
 * Signs the player in by name and password or through Google, and asks for a new password by
 * email. Both ways of signing in send their request through requestLogin, copy the reply into
 * model.selfPlayerInfo and finish in enterLobby, which loads the lobby. A remembered login takes
 * the same path as a typed one, straight from the constructor. The Google result crosses from the
 * service's thread in a static slot that VarloUpdate polls, so the rest of the work is done from
 * the scene's own update. The logginIn flag on the node is raised before a request and lowered
 * when a login fails.
 */
#include "online/account/OnlineScene.h"

#include "foundation/RegexUtilities.h"
#include "foundation/Scenes.h"
#include "online/account/AccountTexts.h"
#include "online/account/RememberedLogin.h"
#include "platform/core/Cipher.h"
#include "platform/core/Url.h"
#include "platform/core/Utf8.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Unicode.h"

using Platform::escapeURL;
using std::to_string;

namespace {

// Stands both in the first field of a Google reply and as the whole answer to a request for a new
// password.
constexpr int SUCCESS = 9;
constexpr int UNKNOWN_EMAIL = 1;
// An avatar text of up to nine characters counts as no real picture, so the Google picture may
// replace it; one of ten characters is kept.
constexpr std::size_t LONGEST_PLACEHOLDER_AVATAR = 9;

Ui::Markup withError(const std::string& text, const std::string& error) {
    return error.empty() ? Ui::Markup(text) : Ui::Markup(text + "\n\n") + Ui::Markup::highlight(error);
}

// A Google reply's eighth field is the account's password.
std::string withoutPassword(const std::string& reply) {
    // Counted from zero, so fields 0 to 6 are kept: "9,bob,42,0,500,1000,a.png,pw" becomes
    // "9,bob,42,0,500,1000,a.png". A shorter reply, such as "failed", comes through whole.
    constexpr std::size_t PASSWORD_FIELD = 7;
    const std::vector<std::string> fields = Utils::split(reply, ",");
    std::string shown;
    for (std::size_t i = 0; i < std::min(fields.size(), PASSWORD_FIELD); ++i)
        shown += (i == 0 ? "" : ",") + fields[i];
    return Utils::truncateText(shown, 2000);
}

} // namespace

OnlineScene::OnlineScene(Ui::Node scene) : VarloBehaviour(std::move(scene)) {
    onClick("GoogleButton", [this] { onGoogleLoginClick(); });
    onClick("LoginRegisterButton", [this] {
        Utils::trace("onLoginRegisterClick");
        node().set("showsForm", true);
    });
    onClick("LoginButton", [this] { onLoginClick(); });
    on(passwordInput, "accepted", [this] { onLoginClick(); });
    onClick("RegisterButton", [] { Scenes::Load("RegisterScene"); });
    onClick("LostPasswordText", [this] { showLostPopUp(""); });
    onClick("LogoImage", [] { Ui::desktop().openURL(Config::WEB_URL); });
    find("VersionText").setText(versionLine(model.selfPlayerInfo));
    // Comes last because it may begin a login at once, when the handlers and the version line
    // should already be in place.
    realInit();
}

void OnlineScene::VarloUpdate() {
    VarloBehaviour::VarloUpdate();
    // An empty slot means that no sign-in has finished since the last frame.
    if (const auto result = GOOGLE_LOGIN_MAIN_THREAD.take())
        OnAuthenticationFinished(*result);
}

void OnlineScene::onBackClick() {
    Utils::trace("onBackClick");
    Scenes::Load("InitScene");
}

void OnlineScene::realInit() {
    // Any non-empty value of dontLogin stops the automatic login, even the text "false".
    if (!RememberedLogin::exists() || !Scenes::getParam("dontLogin").empty())
        return;
    setLogginIn(true);
    RememberedLogin::recall(ifAlive([this](const RememberedLogin::Account& account) {
        if (account.id > 0)
            Ui::advertising().setUserID(to_string(account.id));
        // With a password the login goes on and logginIn stays raised. Without one, the player
        // gets the form with the name filled in and has to type the password.
        if (!account.password.empty())
            return login(account.username, account.password);
        usernameInput.setText(account.username);
        node().set("showsForm", true);
        setLogginIn(false);
    }));
}

void OnlineScene::onLoginClick() {
    const auto check = [this](const Ui::Node& input, const char* errorLine) {
        // Counts characters, not bytes, so four Cyrillic letters are long enough although they
        // take eight bytes.
        const bool isLongEnough = Platform::Utf8::length(input.text()) >= SHORTEST_CREDENTIAL;
        // Written on success too, which clears the error of an earlier try.
        find(errorLine).setText(isLongEnough ? "" : Texts::get("Enter at least 4 symbols"));
        return isLongEnough;
    };
    // The name is checked into a variable first, and the password check stands left of the &&, so
    // both error lines are refreshed on each click. Joining the two calls with && would hide the
    // second error behind the first.
    const bool hasName = check(usernameInput, "UsernameErrorText");
    if (check(passwordInput, "PasswordErrorText") && hasName)
        login(usernameInput.text(), passwordInput.text());
}

void OnlineScene::login(const std::string& nickname, const std::string& password) {
    // Both values are parts of the path, so they are escaped; a raw slash in a password would
    // otherwise split it into two parts.
    requestLogin(Config::LOGIN_URL + "/username/" + escapeURL(nickname) + "/password/" + escapeURL(password) +
                     "/gameID/" + Config::GAME_ID,
                 [this](const WebReply& reply) { onLoginResult(reply.text); });
}

// The common way out for both kinds of login. It raises logginIn itself, so a retry with another
// nickname needs no extra step, and it reports a failure or a timeout as a network failure. What a
// reply that did arrive means is left to onDone.
void OnlineScene::requestLogin(const std::string& path, WWWClient::FinishedDelegate onDone) {
    setLogginIn(true);
    WWWClient www(this, Config::WEB_URL + path);
    www.Timeout = 16;
    www.OnDone = std::move(onDone);
    www.onFailOrTimeout([this](const WebReply&) { onLoginFailed(true); });
    www.Request();
}

void OnlineScene::onLoginResult(const std::string& reply) {
    // The bare text "1" means wrong credentials. The remembered login is dropped with it, or the
    // next visit to this screen would send the same refused pair again.
    if (reply == "1") {
        setLogginIn(false);
        RememberedLogin::forget();
        return popups.ShowPopup(Texts::get("Wrong username or password"));
    }
    const JsonNode account = JsonNode::tryParse(reply);
    // Nothing in the model is touched until both the nickname and the id have been checked, so a
    // bad reply leaves the earlier player info whole.
    if (account["nickname"].asText().empty()) {
        Utils::trace("[ERROR]onLoginResult: the reply names no account");
        return onLoginFailed(false);
    }
    // Without a player id, the game server would be sent a login for player 0.
    if (account["id"].asInt() <= 0) {
        Utils::trace("[ERROR]onLoginResult: the reply gives no player id");
        return onLoginFailed(false);
    }
    SelfPlayerInfo& self = model.selfPlayerInfo;
    const std::string& externalID = account["external_id"].asText();
    self.nickname = account["nickname"].asText();
    // Taken from the reply, not from what the player typed, and it is this value that is
    // remembered below.
    self.password = account["password"].asText();
    self.id = account["id"].asInt();
    self.firstName = account["first_name"].asText();
    self.lastName = account["last_name"].asText();
    self.avatar = account["avatar_thumb"].asText();
    self.age = account["age"].asInt();
    self.gender = account["gender"].asText();
    self.eloPoints = account["elo_points"].asInt();
    // "0" stands for no external account and is kept as an empty text, as the Google path does
    // too.
    self.externalID = externalID == "0" ? "" : externalID;
    self.role = account["role"].asInt();
    model.numCoins = Utils::parseCount(account["coins"].asText());
    Utils::trace("LoginDone:" + Platform::Utf8::printable(self.nickname));
    // Guests and accounts tied to an external id are not remembered. The test reads the raw reply
    // text, so a reply without an external_id is not remembered either.
    if (self.role > ModelLocator::ROLE_GUEST && externalID == "0" && self.id > 0)
        RememberedLogin::store({self.nickname, self.password, self.id});
    enterLobby();
}

void OnlineScene::onLoginFailed(bool isNetworkFailure) {
    setLogginIn(false);
    popups.ShowPopup(Texts::get("Login failed. Please ensure you have internet connection and try again"),
                     [this, isNetworkFailure](int) {
                         // Only a network failure on desktop leaves for InitScene once the popup
                         // is closed; after an unusable reply the player stays here and can try
                         // again.
                         if (isNetworkFailure && Config::OS == "desktop")
                             onBackClick();
                     });
}

// Needs selfPlayerInfo already filled, since the account id and the advertising id are both copied
// from it.
void OnlineScene::enterLobby() {
    // A connection that an earlier login has left open speaks for that account.
    model.dropConnection();
    model.accountID = model.selfPlayerInfo.id;
    Ui::advertising().setUserID(to_string(model.selfPlayerInfo.id));
    Scenes::Load("LoggedLobbyScene");
}

void OnlineScene::onGoogleLoginClick() {
    setLogginIn(true);
    // A password left by an earlier login must not stay beside the account that Google is about to
    // name.
    model.selfPlayerInfo.password.clear();
    // The callback captures nothing and only fills the static slot, so it may run on another
    // thread and even after this scene is gone.
    Ui::socialSignIn().signIn([](const SignIn& result) { GOOGLE_LOGIN_MAIN_THREAD = result; });
}

void OnlineScene::OnAuthenticationFinished(const SignIn& result) {
    if (result.status == SignIn::Status::SignedIn) {
        // Kept as a member because registerWithGoogle reads the ids, the token and the picture
        // from it, again on a second try when the chosen nickname is taken.
        googleUser = result;
        return registerWithGoogle(result.displayName, true);
    }
    setLogginIn(false);
    if (result.status == SignIn::Status::Cancelled)
        return Utils::trace("Canceled gogle login");
    Utils::trace("Got Error: " + result.error);
    popups.ShowPopup(
        Texts::get("Error") + ": " +
        (result.error == Ui::UNAVAILABLE ? Texts::get("This sign-in is not available here") : result.error));
}

void OnlineScene::registerWithGoogle(const std::string& name, bool isFirstTry) {
    // Spaces are removed before escaping, so "Bob Lee" is sent as "BobLee", both as the username
    // and as the name.
    const std::string nickname = escapeURL(Utils::replaceAll(name, " ", ""));
    const std::string account = Config::GOOGLE_LOGIN_URL + "/username/" + nickname + "/id/" +
                                escapeURL(googleUser.userID) +
                                (isFirstTry ? "/lang/" + Ui::Unicode::toLower(Texts::lang()) : "") + "/email/" +
                                escapeURL(googleUser.email) + "/name/" + nickname;
    const std::string avatar = "/avatar/" + Platform::Cipher::toBase64(googleUser.imageURL);
    Utils::trace("Final URL: " + Config::WEB_URL + account + avatar);
    // The token is inserted only here, between the two parts that were traced above, so it does
    // not reach the log.
    requestLogin(account + "/idToken/" + escapeURL(googleUser.idToken) + avatar,
                 [this](const WebReply& reply) { onGoogleLoginResult(reply.text); });
    Utils::trace("Request called!");
}

void OnlineScene::onGoogleLoginResult(const std::string& reply) {
    Utils::trace("Login result:" + withoutPassword(reply));
    // This asks again instead of failing: the popup's answer goes back into registerWithGoogle,
    // and the loop lasts until the server accepts a name or answers otherwise.
    if (reply == "nickname_taken")
        return popups.ShowInputPopup(withError(Texts::get("Select username"), Texts::get("Nickname is taken")), "", "",
                                     {"OK"}, [this](const std::string& name, int) { registerWithGoogle(name, false); });
    std::vector<std::string> fields = Utils::split(reply, ",");
    if (reply == "failed" || reply == "invalid_request") {
        Utils::trace("onGoogleLoginResult: " + reply);
        return onLoginFailed(false);
    }
    // Six fields are the least that can be used, because fields[5] holds the rating read below.
    if (fields.size() < 6 || Utils::parseInt(fields[0]) != SUCCESS) {
        Utils::trace("onGoogleLoginResult DATA MISMATCH: " + to_string(fields.size()) + " fields");
        return onLoginFailed(false);
    }
    // As with a login by name: without a player id the game server would be sent a login for player 0.
    if (Utils::parseInt(fields[2]) <= 0) {
        Utils::trace("[ERROR]onGoogleLoginResult: the reply gives no player id");
        return onLoginFailed(false);
    }
    // Pads a reply of six or seven fields with empty texts, so that reading the avatar in
    // fields[6] and the password in fields[7] stays within the vector.
    fields.resize(8);
    Utils::trace("[INFO] Google sign in OK:" + fields[1]);
    const int externalID = Utils::parseInt(fields[3]);
    // The Google picture is used only if there is one; otherwise even a short avatar text from the
    // server stays.
    const bool takesPicture = fields[6].size() <= LONGEST_PLACEHOLDER_AVATAR && !googleUser.imageURL.empty();
    SelfPlayerInfo& self = model.selfPlayerInfo;
    self.nickname = fields[1];
    self.id = Utils::parseInt(fields[2]);
    self.externalID = externalID == 0 ? "" : to_string(externalID);
    self.eloPoints = Utils::parseInt(fields[5]);
    self.avatar = takesPicture ? googleUser.imageURL : fields[6];
    self.password = fields[7];
    self.firstName = googleUser.displayName;
    self.lastName = googleUser.familyName;
    self.vip = false;
    model.numCoins = Utils::parseCount(fields[4]);
    // Unlike a login by name, this one stores nothing in RememberedLogin.
    enterLobby();
}

// Called with an empty error on the first opening and with a reason when sendLostPassword turns
// the address down, so the player can correct it in the same popup.
void OnlineScene::showLostPopUp(const std::string& error) {
    popups.ShowInputPopup(withError(Texts::get("Enter you email and we will send you a new password"), error), "", "",
                          {Texts::get("Send new password"), Texts::get("Cancel")},
                          [this](const std::string& email, int button) {
                              if (button == 0)
                                  sendLostPassword(email);
                          });
}

void OnlineScene::sendLostPassword(const std::string& email) {
    // A malformed address reopens the popup at once and costs no request.
    if (!RegexUtilities::IsValidEmail(email))
        return showLostPopUp(Texts::get("Invalid email"));
    WWWClient www(this, Config::WEB_URL + Config::FORGOT_URL + "/email/" + escapeURL(email));
    www.Timeout = 10;
    www.OnDone = [this](const WebReply& reply) {
        // A reply of 9 confirms the sending, while 1 reopens the popup to ask for another address.
        if (const int code = Utils::parseInt(reply.text); code == SUCCESS)
            popups.ShowPopup(Texts::get("New password was sent"));
        else if (code == UNKNOWN_EMAIL)
            showLostPopUp(Texts::get("The email does not exist"));
    };
    www.onFailOrTimeout([this](const WebReply&) { popups.ShowPopup(Texts::get("Sending failed. Please try again")); });
    www.Request();
}
