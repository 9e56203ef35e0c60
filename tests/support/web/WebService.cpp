/*
 * Answers the game's requests about coins, promo codes, the promotion and error reports from books
 * kept in memory. The constructor points both web hosts in Config at its own server, then lays the
 * routes. Tests fill the books through the setters while the handlers read and change them, so
 * both sides take the same mutex.
 */
#include "support/web/WebService.h"

#include "foundation/core/Config.h"
#include "foundation/core/Utils.h"

namespace Support {

namespace {

// Spelt out, so that a slip in Config fails a test.
constexpr const char* COINS = "/Users/mobilecoins";
constexpr const char* PROMO_CODES = "/Users/promocoins/playerID/";
constexpr const char* PROMOTION = "/Games/getpromo/";
constexpr const char* REPORTS = "/Help/gameerr";

} // namespace

WebService::WebService() {
    Config::WEB_URL = Config::CHINA_WEBHOST = server.url();
    setPromotion("");
    restoreRoutes();
}

void WebService::restoreRoutes() {
    server.route(COINS, std::bind_front(&WebService::onCoins, this));
    server.route(PROMO_CODES, std::bind_front(&WebService::onPromoCode, this));
    server.route(REPORTS, {"ok"});
}

// Throws std::out_of_range for an account that nothing has created yet.
int WebService::coinsOf(int accountID) const {
    const std::lock_guard lock(m_mutex);
    return m_coins.at(accountID);
}

void WebService::setCoins(int accountID, int coins) {
    const std::lock_guard lock(m_mutex);
    m_coins[accountID] = coins;
}

std::vector<std::string> WebService::sales() const {
    const std::lock_guard lock(m_mutex);
    return m_sales;
}

void WebService::addPromoCode(const std::string& code, int coins) {
    const std::lock_guard lock(m_mutex);
    m_promoCodes[code] = coins;
}

void WebService::setPromotion(std::string reply) {
    server.route(PROMOTION, {std::move(reply)});
}

std::vector<WebServer::Request> WebService::reports() const {
    return server.requests(REPORTS);
}

// Charge and reload share one request, and the price is checked against the balance before the
// reload. From 100 coins, charge 30 with reload 50 leaves 120, while charge 120 with reload 50 is
// refused.
WebServer::Response WebService::onCoins(const WebServer::Request& request) {
    const std::lock_guard lock(m_mutex);
    const auto account = m_coins.find(Utils::parseInt(request.field("userID")));
    if (account == m_coins.end())
        return {"no_such_user", 404};
    const int price = Utils::parseInt(request.field("charge"));
    if (price > account->second)
        return {"not_enough_coins"};
    if (price > 0)
        m_sales.push_back(request.field("productID"));
    account->second += Utils::parseInt(request.field("reload")) - price;
    return {std::to_string(account->second)};
}

WebServer::Response WebService::onPromoCode(const WebServer::Request& request) {
    const std::lock_guard lock(m_mutex);
    const auto code = m_promoCodes.find(request.segment("code"));
    if (code == m_promoCodes.end())
        return {"invalid_code"};
    // The code is spent for every player at once, not only for this one.
    if (!m_usedCodes.insert(code->first).second)
        return {"used_code"};
    // Unlike onCoins, this opens an account at zero for an unknown player.
    return {std::to_string(m_coins[Utils::parseInt(request.segment("playerID"))] += code->second)};
}

} // namespace Support
