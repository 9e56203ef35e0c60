/*
 * Drives the login, registration, social sign-in and profile screens by typing and clicking, while
 * a test web server answers the requests they send. The fixture registers one account, offers
 * helpers that fill the forms, and after a test checks that no password reached the trace or the
 * stored preferences. Tests usually replace a route's reply, act on a screen, let the requests
 * settle, then compare the dialog, the current scene and the shared ModelLocator state. A route
 * has to be replaced before the click that asks for it. Replies that are refused, unreadable or
 * redirected must leave the player logged out on a usable screen.
 */
#include "foundation/ModelLocator.h"
#include "foundation/core/Config.h"
#include "foundation/core/Utils.h"
#include "platform/core/Cipher.h"
#include "support/fixture/GameTest.h"
#include "support/web/AccountService.h"

#include <fstream>

using namespace testing;
using Response = Support::WebServer::Response;

namespace {

// The slash and the ampersand make URL encoding visible: in the login path they must appear as %2F
// and %26, or the password would split into two path segments. The leading "s3cret" is the marker
// that TearDown searches for in the trace, so secrets in replies and tokens here carry it too.
const std::string PASSWORD = "s3cret/p&ss";

class Account : public Support::GameTest {
protected:
    // Runs after each test in this fixture, so a test that handles a password or token gets the
    // leak check without asking for it. A new secret is covered only if its text contains the
    // marker.
    void TearDown() override {
        EXPECT_THAT(Utils::traceTexts(100000), Not(HasSubstr("s3cret")));
        EXPECT_EQ(preferences.getString("rememberMePassword_us"), "");
        GameTest::TearDown();
    }

    // Gives a click time to take effect. The frame comes first so that work the click has queued
    // can start its request before the requests are waited for; the short wait afterwards lets the
    // screen act on the reply.
    void settle() {
        frame();
        finishWebRequests();
        wait(0.2);
    }

    // Fills the form but leaves the click to the caller. The dontLogin parameter keeps the scene
    // from logging in by itself with remembered details, which would otherwise race with the
    // typing once a test has logged in before.
    void fillLogin(const std::string& password) {
        open("OnlineScene", {{"dontLogin", "true"}});
        click("LoginRegisterButton");
        type(find("UsernameInput"), "Mara");
        type(find("PasswordInput"), password);
    }

    // Leaves a form that is complete except for the click on RegisterButton. The map's keys are
    // the input names without their "Input" ending. Both toggles are clicked, not set, so another
    // click by the caller unticks them.
    void fillRegistration(const std::string& name) {
        open("RegisterScene");
        for (const auto& [field, text] : std::map<std::string, std::string>{
                 {"Username", name}, {"Password", PASSWORD}, {"Password2", PASSWORD}, {"Email", "m@example.org"}})
            type(find(field + "Input"), text);
        click("TermsToggle");
        click("ConsentToggle");
    }

    // The assertions here are fatal only to this helper: on a failure it returns, and the calling
    // test goes on with its next line.
    void logIn() {
        fillLogin(PASSWORD);
        click("LoginButton");
        settle();
        ASSERT_EQ(scene().name(), "LoggedLobbyScene");
        // No game server answers here, and the lobby says so once its connect has failed.
        ASSERT_TRUE(waitForNetwork([&] { return scene().get("lobbyState").toString() == "reconnect"; }));
    }

    // Hands the scene a picture of 90 by 60 pixels, deliberately not square. The process ID in the
    // file name keeps test processes running side by side apart. The stream is a temporary, so the
    // file is flushed and closed before the scene is told of it, and the file is removed as soon
    // as that call returns, so the scene has to read it during the call.
    void choosePicture() {
        const auto file = std::filesystem::path(TempDir()) / ("varlo-avatar-" + std::to_string(getpid()) + ".png");
        std::ofstream(file) << Ui::Picture::filled(90, 60, {200, 30, 30}).encodePNG();
        scene().call("imageSelected", {file.string()});
        std::filesystem::remove(file);
    }

    // A reference to the shared record, not a copy, so reading it after a login or an upload shows
    // what that step stored.
    const SelfPlayerInfo& self = ModelLocator::getInstance().selfPlayerInfo;
    // The order of these three members matters, since they are built from top to bottom: the
    // account service needs the web service, and adding Mara needs the account service.
    Support::WebService web;
    Support::AccountService accounts{web};
    const int mara = accounts.add("Mara", PASSWORD, "mara@example.org");
};

TEST_F(Account, RegisteringLogsInAndIsRemembered) {
    fillRegistration("a-b");
    // Unticks the consent that the helper has just ticked, so one click on RegisterButton has to
    // report two faults, the name and the consent, before any request goes out.
    click("ConsentToggle");
    click("RegisterButton");
    EXPECT_THAT(find("UsernameErrorText").text(), HasSubstr("only letters"));
    EXPECT_NE(find("ConsentErrorText").text(), "");
    EXPECT_THAT(web.server.requests("/Auth"), IsEmpty());
    fillRegistration("Mara");
    click("RegisterButton");
    settle();
    EXPECT_EQ(find("UsernameErrorText").text(), "Username is taken");

    // Only the name is typed again: the refusal must have left the passwords, the address and both
    // toggles as they were, or this second attempt would not pass.
    type(find("UsernameInput"), "Noor_7");
    click("RegisterButton");
    // Registering is followed by a login request, so the lobby is awaited by its name instead of
    // by a single settle().
    ASSERT_TRUE(waitForNetwork([&] { return scene().name() == "LoggedLobbyScene"; }));
    EXPECT_EQ(web.server.requests("/Auth/login").at(0).path,
              "/Auth/loginmobile/username/Noor_7/password/s3cret%2Fp%26ss/gameID/tarvesko");
    EXPECT_EQ(find("CoinsButton").text(), "250");

    // No game server is configured: the lobby says so, and Back works.
    wait(1);
    EXPECT_TRUE(waitForNetwork([&] { return find("ReconnectCanvas").isShown(); }));
    click("BackButton");
    settle();
    EXPECT_EQ(scene().name(), "OnlineScene");
    // The second Back leaves the login screen altogether. Coming in again through OnlineButton
    // reaches the lobby with nothing typed, which shows that the registration was remembered. The
    // expected ID is the one after Mara's, as Noor_7 is the next account added.
    click("BackButton");
    click("OnlineButton");
    settle();
    EXPECT_EQ(scene().name(), "LoggedLobbyScene");
    EXPECT_EQ(ModelLocator::getInstance().accountID, mara + 1);
}

// With a name but no stored password the form is filled in and waits for the player. With a stored
// password the scene tries to log in by itself, and a refusal clears the remember flag.
TEST_F(Account, ARememberedLoginWithoutItsPasswordAsksForItAndAWrongOneIsForgotten) {
    preferences.setInt("rememberMe_us", 1);
    preferences.setString("rememberMeUsername_us", "Mara");
    open("OnlineScene");
    EXPECT_EQ(find("UsernameInput").text(), "Mara");
    EXPECT_TRUE(canUse(find("LoginButton")));

    // TearDown expects this entry to be empty, so the refused login has to erase the stored
    // password as well as the flag.
    preferences.setString("rememberMePassword_us", "s3cret of an old version");
    open("OnlineScene");
    settle();
    EXPECT_EQ(dialogText(), "Wrong username or password");
    EXPECT_EQ(preferences.getInt("rememberMe_us"), 0);
}

// Answers inside the call itself, so the result is there before signIn() returns. The space in the
// display name and the marker in the token are there to be checked: the one must not reach the
// server, the other must not reach the trace.
struct SignsIn : Ui::SocialSignIn {
    void signIn(const std::function<void(const Result&)>& done) override {
        done({.status = Result::Status::SignedIn, .userID = "77", .displayName = "Ma ra", .idToken = "s3cretToken"});
    }
};

TEST_F(Account, TheSocialSignInAsksForAnotherNicknameOrSaysThatItIsMissing) {
    open("OnlineScene");
    click("GoogleButton");
    EXPECT_THAT(dialogText(), StartsWith("Error: "));
    answer(0);

    SignsIn service;
    const Platform::ScopedService<Ui::SocialSignIn> installed(service);
    // Refuses the first attempt and accepts the second. "Ma ra" is sent as Mara, which is taken,
    // so the popup asks for another name; "Mara B" is sent as MaraB and gets the reply whose third
    // field, 55, becomes the player's ID.
    web.server.route("/Auth/registergoogle/", [](const auto& request) {
        return Response{request.segment("username") == "Mara" ? "nickname_taken" : "9,MaraB,55,0,30,1000,,s3cret"};
    });
    click("GoogleButton");
    settle();
    type(find("PopupPanel/InputField"), "Mara B");
    answer(0);
    settle();
    EXPECT_EQ(scene().name(), "LoggedLobbyScene");
    EXPECT_EQ(self.id, 55);
    EXPECT_THAT(web.server.requests("/Auth/registergoogle/").at(1).path,
                HasSubstr("/username/MaraB/id/77/email//name/MaraB/idToken/"));
}

TEST_F(Account, ASocialSignInWithoutAPositiveIdFails) {
    SignsIn service;
    const Platform::ScopedService<Ui::SocialSignIn> installed(service);
    // Apart from the ID the reply equals the one that succeeds in the test above, so the ID alone
    // causes the failure. "7x" has to be refused as a whole instead of being read as 7.
    for (const char* id : {"0", "-3", "7x", ""}) {
        SCOPED_TRACE(id);
        web.server.route("/Auth/registergoogle/", {"9,MaraB," + std::string(id) + ",0,30,1000,,s3cret"});
        open("OnlineScene");
        click("GoogleButton");
        settle();
        EXPECT_THAT(dialogText(), HasSubstr("Login failed"));
        EXPECT_EQ(scene().name(), "OnlineScene");
        EXPECT_EQ(ModelLocator::getInstance().accountID, 0);
        answer(0);
    }
}

TEST_F(Account, TheProfileShowsThisGameUploadsASquarePictureAndAsksForDeletion) {
    logIn();
    open("ProfileScene");
    settle();
    EXPECT_THAT(find("LosesText").text(), EndsWith(": 7"));
    const auto games = find("HolderImage").children();
    ASSERT_THAT(games, SizeIs(2));
    EXPECT_TRUE(games[0].get("won").toBool());
    EXPECT_FALSE(games[1].get("won").toBool());

    choosePicture();
    settle();
    EXPECT_EQ(std::string(self.avatar), "/avatars_mobile/" + std::to_string(mara) + ".jpg");
    const auto sent =
        Ui::Picture::decode(Platform::Cipher::fromBase64(web.server.requests("/Users/upload").at(0).field("data")));
    // The picture of 90 by 60 must arrive as 60 by 60: the shorter side sets the size of the
    // square.
    EXPECT_EQ(std::pair(sent.width(), sent.height()), std::pair(60, 60));

    click("DeleteProfileButton");
    answer(0);
    settle();
    EXPECT_THAT(dialogText(), HasSubstr("requested for deletion"));
}

TEST_F(Account, ALoginReplyWithoutAPositiveIdFails) {
    // These are raw JSON values, so the quoted ones bring their own quotes. Besides zero, negative
    // and partly numeric text they cover null, a fraction, and 99999999999, which is larger than a
    // 32-bit integer can hold.
    for (const char* id : {R"("0")", R"("-3")", R"("7x")", R"("")", "null", "0", "2.5", R"("99999999999")"}) {
        SCOPED_TRACE(id);
        web.server.route("/Auth/loginmobile/", {R"({"nickname":"Mara","password":"","id":)" + std::string(id) +
                                                R"(,"external_id":"0","role":"2"})"});
        fillLogin(PASSWORD);
        click("LoginButton");
        settle();
        EXPECT_THAT(dialogText(), HasSubstr("Login failed"));
        EXPECT_EQ(scene().name(), "OnlineScene");
        EXPECT_TRUE(canUse(find("LoginButton")));
        EXPECT_EQ(ModelLocator::getInstance().accountID, 0);
        answer(0);
    }
}

TEST_F(Account, ABalanceBelowNothingFromAnyReplyCountsAsNone) {
    // Shared by the three ways a balance can arrive: the JSON login reply, the comma-separated
    // sign-in reply and the coin reload. The model and the button are both checked, as either
    // could show the negative number by itself.
    const auto expectNoCoins = [&] {
        settle();
        ASSERT_EQ(scene().name(), "LoggedLobbyScene");
        EXPECT_EQ(ModelLocator::getInstance().numCoins, 0);
        EXPECT_EQ(find("CoinsButton").text(), "0");
    };
    web.server.route("/Auth/loginmobile/", {R"({"nickname":"Mara","password":"","id":"1001","coins":"-2147483648",)"
                                            R"("external_id":"0","role":"2"})"});
    // Once the lobby has heard that its connect failed, the answer can no longer call the next screen back to it.
    logIn();
    expectNoCoins();

    SignsIn service;
    const Platform::ScopedService<Ui::SocialSignIn> installed(service);
    web.server.route("/Auth/registergoogle/", {"9,MaraB,55,0,-2147483648,1000"});
    open("OnlineScene", {{"dontLogin", "true"}});
    click("GoogleButton");
    expectNoCoins();

    web.server.route(Config::RELOAD_COINS_URL, {"-7"});
    // Starts from 30 so that the zero checked next has to come from the reply "-7" and cannot be
    // left over from the step before.
    ModelLocator::getInstance().numCoins = 30;
    ModelLocator::getInstance().refreshCoins(nullptr);
    expectNoCoins();
}

// Whoever answers in place of the service could name any account, and have it remembered.
TEST_F(Account, ALoginSentElsewhereFailsAndLeavesTheRememberedLoginAlone) {
    logIn();
    ModelLocator::getInstance().logout();
    Support::WebServer elsewhere;
    // This reply would pass as a good login, so following the redirect would show at once as
    // account 666 in the model, besides the request counted at the end.
    elsewhere.route("/", {R"({"nickname":"Eve","password":"","id":"666","coins":"5","external_id":"0","role":"2"})"});
    web.server.route("/Auth/loginmobile/", {.status = 302, .extraHeaders = "Location: " + elsewhere.url() + "/\r\n"});
    fillLogin(PASSWORD);
    click("LoginButton");
    settle();
    EXPECT_THAT(dialogText(), HasSubstr("Login failed"));
    EXPECT_EQ(scene().name(), "OnlineScene");
    EXPECT_EQ(ModelLocator::getInstance().accountID, 0);
    EXPECT_EQ(preferences.getString("rememberMeUsername_us"), "Mara");
    EXPECT_EQ(preferences.getInt("rememberMeID_us"), mara);
    EXPECT_THAT(elsewhere.requests(), IsEmpty());
}

// Runs six requests against three kinds of failure: a server error, no answer at all, and a reply
// with status 200 that cannot be read. Afterwards the same screen must still be there with its
// control usable.
TEST_F(Account, NoFailedRequestLeavesAScreenStuckOrClaimsSuccess) {
    struct Case {
        const char* path;
        // Performs the whole way to the request, opening its screen included, so that a round does
        // not depend on where the one before it ended.
        std::function<void()> ask;
        const char* usableAgain;
        const char* message;
    };
    const auto confirmDeletion = [&] { open("ProfileScene"), settle(), click("DeleteProfileButton"), answer(0); };
    const auto askForPassword = [&] {
        fillLogin(PASSWORD), click("LostPasswordText"), type(find("PopupPanel/InputField"), "a@b.org"), answer(0);
    };
    const Case cases[]{
        {"/Auth/login", [&] { fillLogin(PASSWORD), click("LoginButton"); }, "LoginButton", "Login failed"},
        {"/Auth/register", [&] { fillRegistration("Noor"), click("RegisterButton"); }, "RegisterButton", "failed"},
        {"/Auth/mobileforgot", askForPassword, "LoginButton", "Sending failed"},
        {"/Auth/delete", confirmDeletion, "DeleteProfileButton", "could not be deleted"},
        {"/Users/upload", [&] { open("ProfileScene"), choosePicture(); }, "UploadButton", "Sending failed"},
        {"/Users/user/", [&] { open("ProfileScene"); }, "RetryButton", ""},
    };
    logIn();
    ModelLocator::getInstance().logout();
    for (const auto& [path, ask, usableAgain, message] : cases) {
        for (const Response& reply : {Response{"", 500}, Response::silence(), Response{"<b>{s3cret"}}) {
            SCOPED_TRACE(std::string(path) + " " + std::to_string(reply.status));
            web.server.route(path, reply);
            ask();
            const std::string screen = scene().name();
            // Silence is the reply with status 0. It ends only by running out of time, so enough
            // game time has to pass first.
            reply.status == 0 ? wait(21) : settle();
            // An unreadable reply may pass without a dialog, but if one appears it must be the
            // failure message. The other two must show it. For the empty message of "/Users/user/"
            // the text matches anything, so there the usable RetryButton is what counts.
            EXPECT_THAT(dialogText(), reply.status == 200 ? Matcher<std::string>(AnyOf("", HasSubstr(message)))
                                                          : Matcher<std::string>(HasSubstr(message)));
            EXPECT_EQ(scene().name(), screen);
            EXPECT_TRUE(canUse(find(usableAgain)));
            EXPECT_EQ(std::string(self.avatar), "");
        }
    }
}

} // namespace
