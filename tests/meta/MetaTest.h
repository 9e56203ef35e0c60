#pragma once

#include "foundation/ModelLocator.h"
#include "support/fixture/GameTest.h"
#include "support/web/WebService.h"

/// The game with a web service.
class MetaTest : public Support::GameTest {
protected:
    using Response = Support::WebServer::Response;

    static constexpr int ACCOUNT = 77;
    static constexpr const char* COINS = "/Users/mobilecoins";
    static constexpr const char* SENDING_FAILED = "Sending failed. Please try again";

    void logIn(int coins) {
        model.accountID = ACCOUNT;
        // As a game on the device leaves it.
        model.selfPlayerInfo.id = 9;
        model.numCoins = coins;
        web.setCoins(ACCOUNT, coins);
    }

    template <class Controller>
    Controller& addPanel(std::string_view layout) {
        return scene().instantiate(layout).add<Controller>();
    }

    /// A route that fails a request like that.
    Support::WebServer::Handler failing(const Response& reply) {
        return [this, reply](const auto&) {
            m_hasFailed = true;
            return reply;
        };
    }

    /// Waits until a request has met such a route, and has ended as its reply makes it end. Silence lasts a little
    /// longer than the given time-out; a shorter one lets a request that follows the time-out get through.
    void suffer(const Response& reply, double timeout = 30) {
        ASSERT_TRUE(waitForNetwork([this] { return m_hasFailed.load(); }));
        m_hasFailed = false;
        if (reply.status == 0)
            wait(timeout + 1);
        finishWebRequests();
        frame();
    }

    const std::vector<Response> failures{{"<html>Down for repairs</html>"}, {""}, {"12", 500}, Response::silence()};
    std::atomic<bool> m_hasFailed = false;
    Support::WebService web;
    ModelLocator& model = ModelLocator::getInstance();
};
