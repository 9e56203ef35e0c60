#pragma once

#include "support/web/WebService.h"

namespace Support {

/// The accounts of the web service: registration, login, statistics, avatars and deletion.
class AccountService {
public:
    static constexpr int FIRST_ID = 1001;
    static constexpr int WELCOME_COINS = 250;

    explicit AccountService(WebService& web);

    /// Gives the new account's id.
    int add(const std::string& nickname, const std::string& password, const std::string& email = "");
    /// Undoes the routes that a test has laid over the service's own.
    void restoreRoutes();

private:
    struct Account {
        int id;
        std::string password, email, avatar;
    };
    /// Shared with the routes, which the server may run until it goes.
    struct Books {
        std::recursive_mutex mutex;
        std::map<std::string, Account> accounts;
    };
    using Route = std::string (*)(Books&, WebService&, const WebServer::Request&);

    static int add(Books& books, WebService& web, const std::string& nickname, Account account);
    static std::string onRegister(Books& books, WebService& web, const WebServer::Request& request);
    static std::string onLogin(Books& books, WebService& web, const WebServer::Request& request);
    static std::string onForgot(Books& books, WebService& web, const WebServer::Request& request);
    static std::string onAvatar(Books& books, WebService& web, const WebServer::Request& request);
    static std::string onDelete(Books& books, WebService& web, const WebServer::Request& request);

    WebService& m_web;
    std::shared_ptr<Books> m_books = std::make_shared<Books>();
};

} // namespace Support
