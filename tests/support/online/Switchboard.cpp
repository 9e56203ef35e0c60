/*
 * Accepts connections, splits their traffic into named requests and passes each to the handler
 * registered for that name. A client starts with account id 0 and gets its own when the login
 * token checks out; until then few requests are heard. Requests are kept so that tests can ask
 * what was sent. The public calls take the lock themselves, and a derived class learns through
 * onGone that a player is no longer connected.
 */
#include "support/online/Switchboard.h"

#include "foundation/core/Config.h"
#include "foundation/core/Utils.h"
#include "platform/core/Cipher.h"
#include "protocol/Packet.h"

using namespace FireSocket::Packets;

namespace Support {

namespace {

constexpr std::size_t REQUESTS_KEPT = 20000;

// Reads two digits at a time: 4a6f gives the bytes 0x4a and 0x6f. Text that is not hexadecimal
// makes stoi throw, which hasGoodToken turns into a refusal.
std::string fromHex(const std::string& digits) {
    std::string bytes;
    for (std::size_t at = 0; at < digits.size(); at += 2)
        bytes += static_cast<char>(std::stoi(digits.substr(at, 2), nullptr, 16));
    return bytes;
}

// The token is two hexadecimal parts with a colon between them. Decrypted, it must equal nickname
// and id written twice, such as Ann201Ann201. A missing part makes at() throw and counts as a bad
// token.
bool hasGoodToken(const NewPlayer& login) {
    namespace Cipher = Platform::Cipher;
    const std::vector<std::string> parts = Utils::split(login.oauth_token, ":");
    const std::string half = login.nickname + std::to_string(login.id);
    try {
        return Cipher::decrypt(Cipher::Algorithm::Aes256, Config::LOGIN_KEY, fromHex(parts.at(0)),
                               fromHex(parts.at(1))) == half + half;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

void Switchboard::Client::send(std::string_view name, const Message& message) {
    peer.send(WrapSerializer::Serialize(OutPacket(name, &message, 0)));
}

void Switchboard::Client::sendGame(int roomID, std::string_view name, const Message& message) {
    // The opening brace is cut off so that targetRoomID can be put in front of the message's own
    // members. The message's closing brace stays and closes the inner object; the two added at the
    // end close the outer ones.
    const std::string members = WrapSerializer::Serialize(message).substr(1);
    peer.send(R"({"name":"game","message":{"name":")" + std::string(name) + R"(","message":{"targetRoomID":)" +
              std::to_string(roomID) + "," + members + "}}");
}

Switchboard::Switchboard(int port) : m_listener(port) {
    Config::PLX_HOST = Config::CHINA_HOST = LoopbackServer::HOST;
    // Read back from the listener, so clients find the port actually in use. Clients take host and
    // port from Config, so they must be created after this.
    Config::GAME_PORT = m_listener.port();
    on("ping", [](Client& from, const Request&) { from.send(Commands::PONG, PongCmd()); });
}

void Switchboard::on(const std::string& name, Handler handler) {
    const auto guard = lock();
    m_handlers[name] = std::move(handler);
}

// Takes no lock, so the caller must hold it for as long as the pointer is used. Id 0 is shared by
// all who are not logged in and therefore finds nobody.
Switchboard::Client* Switchboard::clientOf(int playerID) {
    const auto client = std::ranges::find(m_clients, playerID, [](const Client& each) { return each.account.id; });
    return playerID == 0 || client == m_clients.end() ? nullptr : &*client;
}

void Switchboard::send(int playerID, std::string_view name, const Message& message) {
    const auto guard = lock();
    if (Client* client = clientOf(playerID))
        client->send(name, message);
}

bool Switchboard::isOnline(int playerID) {
    const auto guard = lock();
    return clientOf(playerID);
}

void Switchboard::drop(int playerID) {
    const auto guard = lock();
    if (Client* client = clientOf(playerID)) {
        client->peer.close();
        // The id is cleared before onGone runs, so readRequests finds 0 when it removes the closed
        // connection and does not report the player twice.
        onGone(std::exchange(client->account.id, 0));
    }
}

void Switchboard::dropWatchers(int roomID) {
    const auto guard = lock();
    for (Client& client : m_clients) {
        // Closing is enough here; readRequests removes the client on a later pass.
        if (client.watchedRoomID == roomID)
            client.peer.close();
    }
}

std::vector<Switchboard::Request> Switchboard::requests(std::string_view name) const {
    const auto guard = lock();
    std::vector<Request> named;
    std::ranges::copy_if(m_requests, std::back_inserter(named), [&](const Request& each) { return each.name == name; });
    return named;
}

void Switchboard::acceptClient(Platform::Milliseconds wait) {
    // The wait happens without the lock, so other threads can use the server meanwhile.
    if (auto socket = m_listener.accept(wait)) {
        const auto guard = lock();
        m_clients.emplace_back(std::move(socket));
    }
}

void Switchboard::readRequests() {
    for (auto client = m_clients.begin(); client != m_clients.end();) {
        // Noted before the frames are read, so what arrived ahead of the close is still
        // dispatched. A close that happens during the reading is dealt with on the next pass.
        const bool isClosed = client->peer.isClosed();
        while (const auto frame = client->peer.takeFrame())
            dispatch(*client, *frame);
        // Read after the frames, as one of them may have logged the client in or out. The client
        // is erased before onGone, which therefore no longer finds this connection.
        const int playerID = client->account.id;
        client = isClosed ? m_clients.erase(client) : std::next(client);
        if (isClosed && playerID != 0)
            onGone(playerID);
    }
}

void Switchboard::dispatch(Client& from, const std::string& frame) {
    try {
        const JsonNode envelope = JsonNode::parse(frame);
        const Request request{from.account.id, envelope["name"].asText(), envelope["message"]};
        // Recorded before any check, so requests that nobody handles can be looked up too. The
        // sender's id is the one held before a login in this same request.
        m_requests.push_back(request);
        if (m_requests.size() > REQUESTS_KEPT)
            m_requests.pop_front();
        if (request.name == "new player" || request.name == "reconnect player")
            logIn(from, request);
        const bool isHeard = from.account.id != 0 || request.name == "ping" || request.name == "add_watcher";
        // The handler is called through a copy, so it can register another under its own name
        // while it runs.
        if (const auto handler = m_handlers.find(request.name); isHeard && handler != m_handlers.end())
            Handler(handler->second)(from, request);
    } catch (const JsonError&) {
        // Malformed JSON costs the sender the connection and leaves the other clients alone.
        from.peer.close();
    }
}

void Switchboard::logIn(Client& from, const Request& request) {
    const auto login = request.as<NewPlayer>();
    if (!hasGoodToken(login))
        return from.peer.close();
    // One id has one connection at a time. The earlier one is told, loses its id and is reported
    // gone before the new one takes over, so clientOf then finds only the new one. Logging in
    // again on the same connection skips this.
    if (Client* earlier = clientOf(login.id); earlier && earlier != &from) {
        earlier->send(Commands::CONNECTION_OVERRIDEN, OverridenCmd());
        onGone(std::exchange(earlier->account.id, 0));
    }
    from.account = login;
}

} // namespace Support
