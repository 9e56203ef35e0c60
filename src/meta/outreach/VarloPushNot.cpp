/*
 * Connects the game to push notifications and turns a click on a gift into pending coins. The
 * constructor starts the service and subscribes to clicks and arrivals. Only a click credits
 * coins; an arrival in the foreground is traced and displayed. Login() and SetLang() are static
 * and tell the service who the player is and which language to use.
 */
#include "meta/outreach/VarloPushNot.h"

#include "foundation/core/Config.h"
#include "foundation/core/Texts.h"
#include "foundation/core/Utils.h"
#include "foundation/dialogs/PopupManager.h"
#include "meta/coins/Wallet.h"
#include "platform/ui/Unicode.h"

namespace {

// 0 for a notification that is no gift.
int coinsOf(const std::string& templateName) {
    for (const int coins : {5, 10, 15, 20, 30, 40, 50}) {
        // The whole name must match: "Free 20 Coins Push Notification Template" gives 20, but the
        // same name with 25 gives 0. A new amount has to be added to the list.
        if (templateName == "Free " + std::to_string(coins) + " Coins Push Notification Template")
            return coins;
    }
    return 0;
}

} // namespace

VarloPushNot::VarloPushNot(Ui::Node node) : Component(std::move(node)) {
    Ui::PushNotifications& service = Ui::pushNotifications();
    Utils::trace("[INFO] Push service available: " + Utils::boolText(service.initialize(Config::PUSH_APPID)));
    // The subscriptions are kept as members because the click handler uses this object.
    m_clicks = service.onClicked([this](const Notification& notification) { _notificationOnClick(notification); });
    m_arrivals = service.onWillDisplay(_notificationOnDisplay);
}

void VarloPushNot::Login(int zovID, const std::string& nickname, const std::string& externalID) {
    Ui::PushNotifications& service = Ui::pushNotifications();
    // Exchange returns the old value, so the first login skips the logout and each later one ends
    // the previous session first.
    if (std::exchange(loggedIn, true))
        service.logout();
    service.login(std::to_string(zovID));
    service.addAlias("NICKNAME", nickname);
    // An external id of "0" counts as none, like an empty one.
    if (!externalID.empty() && externalID != "0")
        service.addAlias("ZOV_EXTERNAL_ID", externalID);
}

void VarloPushNot::SetLang(const std::string& langcode) {
    Ui::pushNotifications().setLanguage(Ui::Unicode::toLower(langcode));
}

void VarloPushNot::_notificationOnClick(const Notification& notification) {
    Utils::trace("_notificationOnClick TemplateID: " + notification.templateID);
    const int coins = coinsOf(notification.templateName);
    if (coins == 0)
        return;
    Utils::trace("Sending coins num:" + std::to_string(coins));
    Wallet::addPendingCoins(coins);
    after(1,
          [] { PopupManager::instance().ShowPopup(Texts::get("Please login to online menu to get your free coins")); });
}

void VarloPushNot::_notificationOnDisplay(const Notification& notification) {
    // Bug reports quote the trace, so the contents of a notification can end up in one.
    Utils::trace("Notification was received in foreground: " + notification.json + "\n" +
                 notification.additionalDataJson);
    Ui::pushNotifications().display(notification);
}
