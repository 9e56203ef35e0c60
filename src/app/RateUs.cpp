/*
 * Decides whether to ask for the player's opinion and chains the two questions. The stored
 * counters are checked first, and on Apple systems the server has a say too. A yes to the first
 * question leads to the store page, a no to the feedback form, each after a second question of its
 * own.
 */
#include "app/RateUs.h"

#include "foundation/WWWClient.h"
#include "foundation/core/Config.h"
#include "foundation/core/Texts.h"
#include "foundation/dialogs/PopupManager.h"
#include "platform/core/Preferences.h"
#include "platform/ui/Desktop.h"

using Platform::preferences;

namespace {

constexpr double PAUSE_BETWEEN_QUESTIONS = 0.7;

// The tests run in order and the first match wins. A build that matches none gets an empty text,
// on which openStore does nothing.
std::string ratingURL() {
    if (Config::OS == "apple")
        return Config::APPLE_STORE_URL;
    if (Config::OS == "mac")
        return Config::APPLE_OSX_STORE_URL;
    if (Config::ANDROID_STORE == "google")
        return Config::GOOGLE_PLAY_URL;
    if (Config::ANDROID_STORE == "amazon")
        return Config::AMAZON_STORE_URL;
    if (Config::ANDROID_STORE == "samsung")
        return Config::SAMSUNG_STORE_URL;
    return Config::OS == "windows" ? Config::WINDOWS_STORE_URL : "";
}

void openStore() {
    if (const std::string url = ratingURL(); !url.empty())
        Ui::desktop().openURL(url);
}

} // namespace

RateUs::RateUs(Ui::Node scene, std::function<void()> openFeedbackForm)
    : Component(std::move(scene)), m_openFeedbackForm(std::move(openFeedbackForm)) {}

void RateUs::askIfDue() {
    // With numGameOpens at 1 this returns; at 2, with rateShown still 0, it goes on.
    if (preferences().getInt("numGameOpens") <= 1 || preferences().getInt("rateShown") != 0 || Config::OS == "steam")
        return;
    if (Config::OS != "mac" && Config::OS != "apple")
        return showRatePlease();
    WWWClient www(this, Config::WEB_URL + "/Games/enableglass");
    www.Timeout = 8;
    www.OnDone = [this](const WebReply& reply) {
        // Any other reply leaves rateShown at 0, so a later visit to the menu can try again.
        if (reply.text == "1")
            showRatePlease();
    };
    www.Request();
}

void RateUs::showRatePlease() {
    // Stored before the answer comes, so a player who leaves the question open is not asked again.
    preferences().setInt("rateShown", 1);
    PopupManager::instance().ask(Texts::get("Do you like our game?"), [this](int button) {
        after(PAUSE_BETWEEN_QUESTIONS, [this, button] { followUp(button == 0); });
    });
}

void RateUs::followUp(bool likesTheGame) {
    const std::string question =
        likesTheGame ? Texts::get("Can you rate our game in the store?") : Texts::get("Can you give us some feedback?");
    PopupManager::instance().ask(question, [onYes = likesTheGame ? openStore : m_openFeedbackForm](int button) {
        if (button == 0)
            onYes();
    });
}
