/*
 * Changes the account's coins through one web request, used for purchases, gifts and coins earned
 * on the device. A change succeeds when the model accepts the reply as a balance for the account
 * that asked. Purchases and pending coins are recorded in the preferences, and two flags allow one
 * charge and one pending credit at a time.
 */
#include "meta/coins/Wallet.h"

#include "foundation/ModelLocator.h"
#include "foundation/WWWClient.h"
#include "foundation/core/Config.h"
#include "foundation/core/Utils.h"
#include "meta/Tally.h"
#include "platform/core/Utf8.h"
#include "platform/ui/Stage.h"

using Platform::preferences;
using std::to_string;

namespace Wallet {

namespace {

constexpr const char* PENDING_COINS = "coins_to_give";
constexpr double CHARGE_TIMEOUT = 8;
constexpr double CREDIT_TIMEOUT = 15;

// Separate flags, so a purchase and a credit may be out together. They are lowered in the outcome
// callbacks, so changeBalance has to report on each path, including the one without a login.
bool charging = false;
bool crediting = false;

using Outcome = std::function<void(bool succeeded, const std::string& replyText)>;

void changeBalance(int accountID, const Platform::FormFields& change, double timeout, const Outcome& done) {
    // Here the outcome is reported before changeBalance returns, without a request.
    if (accountID <= 0)
        return done(false, "without a login");
    WWWClient www(&Ui::Stage::current().persistent(), Config::WEB_URL + Config::RELOAD_COINS_URL);
    www.AddData("userID", to_string(accountID));
    for (const auto& [name, value] : change)
        www.AddData(name, value);
    www.Timeout = timeout;
    www.OnDone = [accountID, done](const WebReply& reply) {
        done(ModelLocator::getInstance().acceptBalance(accountID, reply.text), reply.text);
    };
    www.onFailOrTimeout([done](const WebReply& reply) { done(false, reply.text); });
    www.Request();
}

} // namespace

bool owns(const std::string& productID) {
    return !Config::ENABLE_IAP || preferences().getInt(productID) == 1;
}

void charge(const std::string& productID, int price, std::function<void(bool paid)> done) {
    // Tests and raises the flag in one step. A call that is turned away returns without running
    // its callback.
    if (std::exchange(charging, true))
        return;
    Utils::trace("[INFO] charging coins: " + to_string(price));
    changeBalance(ModelLocator::getInstance().accountID, {{"charge", to_string(price)}, {"productID", productID}},
                  CHARGE_TIMEOUT, [productID, done = std::move(done)](bool paid, const std::string&) {
                      charging = false;
                      if (paid) {
                          preferences().setInt(productID, 1);
                          preferences().flush();
                      } else {
                          // The service may have taken the coins all the same.
                          ModelLocator::getInstance().refreshCoins();
                      }
                      done(paid);
                  });
}

bool isCharging() {
    return charging;
}

void giveCoins(int amount) {
    changeBalance(ModelLocator::getInstance().accountID, {{"reload", to_string(amount)}}, CREDIT_TIMEOUT,
                  [](bool credited, const std::string& replyText) {
                      if (!credited)
                          Utils::trace("[ERROR] Coins Reload fail " + Platform::Utf8::printable(replyText));
                  });
}

void addPendingCoins(int amount) {
    addToTally(PENDING_COINS, amount);
    preferences().flush();
}

bool creditPendingCoins() {
    const int amount = preferences().getInt(PENDING_COINS);
    // Comes from the preferences and not from the current login, so earned coins stay with the
    // stored account.
    const int accountID = preferences().getInt("online_player_id");
    if (amount <= 0 || accountID <= 0)
        return false;
    // True, because coins are already on their way.
    if (std::exchange(crediting, true))
        return true;
    changeBalance(accountID, {{"reload", to_string(amount)}}, CREDIT_TIMEOUT,
                  [amount](bool credited, const std::string& replyText) {
                      // Lowered before the call at the end, which would otherwise return at once
                      // and leave newer coins waiting.
                      crediting = false;
                      if (!credited)
                          return Utils::trace("Ach Coins Reload fail " + Platform::Utf8::printable(replyText));
                      Utils::trace("Achievement Coins Reloaded " + replyText);
                      // Subtracts what was sent instead of clearing the tally. If 50 were sent and
                      // 20 more were earned meanwhile, 70 minus 50 leaves 20 for the next call,
                      // and the chain ends at 0. After a failure the tally stays as it is for a
                      // later attempt.
                      addPendingCoins(-amount);
                      // Whatever was earned while the request was out.
                      creditPendingCoins();
                  });
    return true;
}

} // namespace Wallet
