#pragma once

#include "foundation/VarloBehaviour.h"
#include "foundation/WWWClient.h"
#include "platform/ui/DeviceServices.h"

/// The login screen. Nothing here traces an address or a reply: both hold the password.
class OnlineScene final : public Varlo::Client::VarloBehaviour {
public:
    explicit OnlineScene(Ui::Node scene);

private:
    using SignIn = Ui::SocialSignIn::Result;

    void VarloUpdate() override;
    void onBackClick() override;
    void setLogginIn(bool logginIn) const { node().set("logginIn", logginIn); }

    void realInit();
    void onLoginClick();
    void login(const std::string& nickname, const std::string& password);
    void requestLogin(const std::string& path, WWWClient::FinishedDelegate onDone);
    void onLoginResult(const std::string& reply);
    void onLoginFailed(bool isNetworkFailure);
    void enterLobby();

    void onGoogleLoginClick();
    void OnAuthenticationFinished(const SignIn& result);
    /// The first try sends the language; one with a nickname that the player chose does not.
    void registerWithGoogle(const std::string& name, bool isFirstTry);
    void onGoogleLoginResult(const std::string& reply);

    void showLostPopUp(const std::string& error);
    void sendLostPassword(const std::string& email);

    /// Left by the sign-in service, from any thread.
    static inline Guarded<std::optional<SignIn>> GOOGLE_LOGIN_MAIN_THREAD;
    SignIn googleUser;
    Ui::Node usernameInput = find("UsernameInput");
    Ui::Node passwordInput = find("PasswordInput");
};
