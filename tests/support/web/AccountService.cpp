/*
 * Answers the game's account requests from a map of accounts in memory, keyed by nickname. Each
 * handler route locks the shared books and calls a static handler, whose text becomes the
 * response. Coins are kept by the WebService, and an uploaded avatar becomes a route of its own,
 * whose path the next login hands out.
 */
#include "support/web/AccountService.h"

#include "foundation/core/ImageTool.h"
#include "foundation/core/Utils.h"
#include "platform/core/Cipher.h"

#include <nlohmann/json.hpp>

#include <algorithm>

using std::to_string;

namespace Support {

namespace {

// Sent unchanged for whatever nickname is asked. It mixes in entries of another game, a broken
// game with duration 0, and both "True" and "true", so client code has to cope with all of these.
constexpr const char* STATISTICS = R"({
  "stats": [{"game_id": "other", "num_games": 1}, {"game_id": "tarvesko", "num_games_won": 12, "num_games": 19, "elo_points": 1184, "rank": 4}],
  "history": [
    {"game_id": "tarvesko", "date_end": "2026-12-24", "duration": "42", "participants": "Ada,Grandpa_Joe,Noor", "is_broken_game": "0", "iWon": "True"},
    {"game_id": "other", "date_end": "2026-12-23", "duration": "5", "participants": "Bo", "is_broken_game": "0", "iWon": "true"},
    {"game_id": "tarvesko", "date_end": "2026-12-20", "duration": "0", "participants": "Ada", "is_broken_game": "1", "iWon": "true"}]})";

} // namespace

AccountService::AccountService(WebService& web) : m_web(web) {
    restoreRoutes();
}

void AccountService::restoreRoutes() {
    const std::pair<const char*, Route> routes[]{
        {"/Auth/registermobile/aff/", onRegister}, {"/Auth/loginmobile/", onLogin},   {"/Auth/mobileforgot/", onForgot},
        {"/Users/uploadbinaryavatar/", onAvatar},  {"/Auth/deleteprofile", onDelete},
    };
    for (const auto& [path, route] : routes) {
        // The lambda shares ownership of the books, so a route still works after this object is
        // gone. The WebService is held by reference only and must outlive the routes.
        m_web.server.route(path, [books = m_books, &web = m_web, route = route](const WebServer::Request& request) {
            const std::lock_guard lock(books->mutex);
            return WebServer::Response{route(*books, web, request)};
        });
    }
    m_web.server.route("/Users/user/mobile/true/nickname/", {STATISTICS});
}

int AccountService::add(const std::string& nickname, const std::string& password, const std::string& email) {
    return add(*m_books, m_web, nickname, {.password = password, .email = email});
}

int AccountService::add(Books& books, WebService& web, const std::string& nickname, Account account) {
    // Locks again when it comes from onRegister, whose route already holds the mutex; this is why
    // the mutex is recursive.
    const std::lock_guard lock(books.mutex);
    // The size is read before the insertion, so the first account gets 1001 and the next nickname
    // 1002. Erasing entries would break this: with 1001 gone and 1002 left, the next id would be
    // 1002 again.
    account.id = FIRST_ID + static_cast<int>(books.accounts.size());
    books.accounts[nickname] = account;
    web.setCoins(account.id, WELCOME_COINS);
    return account.id;
}

// Answers "1" for passwords that differ, "4" for a nickname already taken and "9" on success. The
// checks come first because add() would overwrite an existing entry.
std::string AccountService::onRegister(Books& books, WebService& web, const WebServer::Request& request) {
    if (request.segment("password") != request.segment("password2"))
        return "1";
    if (books.accounts.contains(request.segment("username")))
        return "4";
    add(books, web, request.segment("username"),
        {.password = request.segment("password"), .email = request.segment("email")});
    return "9";
}

std::string AccountService::onLogin(Books& books, WebService& web, const WebServer::Request& request) {
    const auto found = books.accounts.find(request.segment("username"));
    // An unknown nickname and a wrong password give the same answer. The coins below are asked for
    // at each login, so they follow later changes.
    if (found == books.accounts.end() || found->second.password != request.segment("password"))
        return "1";
    const Account& account = found->second;
    return nlohmann::json{{"nickname", found->first},
                          {"password", account.password},
                          {"id", to_string(account.id)},
                          {"coins", web.coinsOf(account.id)},
                          {"avatar_thumb", account.avatar},
                          {"elo_points", "1184"},
                          {"external_id", "0"},
                          {"role", "2"}}
        .dump();
}

std::string AccountService::onForgot(Books& books, WebService&, const WebServer::Request& request) {
    const auto hasIt = [&](const auto& entry) { return entry.second.email == request.segment("email"); };
    return std::ranges::any_of(books.accounts, hasIt) ? "9" : "1";
}

std::string AccountService::onAvatar(Books& books, WebService& web, const WebServer::Request& request) {
    for (auto& [nickname, account] : books.accounts) {
        // The map is keyed by nickname, so the id has to be searched for. The path is made from
        // the id, so a later upload replaces the picture under the same address.
        if (to_string(account.id) == request.field("playerID")) {
            account.avatar = "/avatars_mobile/" + to_string(account.id) + ".jpg";
            web.server.route(account.avatar, {Platform::Cipher::fromBase64(request.field("data"))});
            return "OK";
        }
    }
    return "no_such_user";
}

std::string AccountService::onDelete(Books& books, WebService&, const WebServer::Request& request) {
    const std::string half = request.field("nickname") + request.field("userID");
    // The token must be ScalePHP of nickname and id written twice: for Ada with id 1001 its input
    // is "Ada1001Ada1001". The account stays in the map; only the answer tells the result.
    const bool isSigned = ImageTools::ImageTool::ScalePHP(half + half) == request.field("token");
    return isSigned && books.accounts.contains(request.field("nickname")) ? "ok" : "invalid_request";
}

} // namespace Support
