#pragma once

#include "support/net/WebServer.h"

#include <set>

namespace Support {

/// Stands in for the game's web service, and points the game at itself. To make a request fail, lay another route over
/// its path on `server`.
class WebService {
public:
    WebService();

    int coinsOf(int accountID) const;
    void setCoins(int accountID, int coins);
    /// The products that were charged, in order.
    std::vector<std::string> sales() const;
    /// Good for one use.
    void addPromoCode(const std::string& code, int coins);
    /// The reply to the main menu's request; empty for no promotion.
    void setPromotion(std::string reply);
    std::vector<WebServer::Request> reports() const;

    /// Undoes the routes that a test has laid over the service's own.
    void restoreRoutes();

private:
    WebServer::Response onCoins(const WebServer::Request& request);
    WebServer::Response onPromoCode(const WebServer::Request& request);

    mutable std::mutex m_mutex;
    std::map<int, int> m_coins;
    std::vector<std::string> m_sales;
    std::map<std::string, int> m_promoCodes;
    std::set<std::string> m_usedCodes;

public:
    /// Last, so that its threads stop before the books above go.
    WebServer server;
};

} // namespace Support
