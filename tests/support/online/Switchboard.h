#pragma once

#include "protocol/Messages.h"
#include "protocol/WrapSerializer.h"
#include "support/net/FramePeer.h"

#include <list>
#include <map>

namespace Support {

/// The connections of the stand-in game server: who is logged in, and which handler takes which request. Any thread;
/// handlers run one at a time, under lock().
class Switchboard {
public:
    using Message = FireSocket::Packets::Message;

    struct Client {
        explicit Client(std::unique_ptr<Platform::TcpSocket> socket) : peer(std::move(socket)) {}

        FramePeer peer;
        /// Its id is 0 until a login with a good token.
        FireSocket::Packets::NewPlayer account;
        int watchedRoomID = 0;

        void send(std::string_view name, const Message& message);
        void sendGame(int roomID, std::string_view name, const Message& message);
    };

    struct Request {
        int playerID;
        std::string name;
        JsonNode message;

        template <class T>
        T as() const {
            return WrapSerializer::DeserializeObject<T>(message.toJson());
        }
    };
    using Handler = std::function<void(Client& from, const Request&)>;

    /// Points the game at itself. Port 0 takes a free one.
    explicit Switchboard(int port);

    /// Replaces the handler of that name. Before a login only "ping" and "add_watcher" are heard.
    void on(const std::string& name, Handler handler);
    /// Nothing happens for a player who is offline.
    void send(int playerID, std::string_view name, const Message& message);
    bool isOnline(int playerID);
    /// Cuts the player's connection, as a bad network would.
    void drop(int playerID);
    /// Cuts the connections that watch that room.
    void dropWatchers(int roomID);
    /// The latest requests of that name, oldest first.
    std::vector<Request> requests(std::string_view name) const;

    [[nodiscard]] std::unique_lock<std::recursive_mutex> lock() const { return std::unique_lock(m_mutex); }

protected:
    ~Switchboard() = default;

    void acceptClient(Platform::Milliseconds wait);
    void readRequests();
    Client* clientOf(int playerID);
    virtual void onGone(int playerID) = 0;

    std::list<Client> m_clients;

private:
    void dispatch(Client& from, const std::string& frame);
    void logIn(Client& from, const Request& request);

    LoopbackServer m_listener;
    mutable std::recursive_mutex m_mutex;
    std::map<std::string, Handler> m_handlers;
    std::list<Request> m_requests;
};

} // namespace Support
