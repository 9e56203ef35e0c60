#pragma once

#include "engine/EngineHost.h"
#include "engine/GameOptions.h"
#include "engine/Roster.h"

#include <mutex>

namespace Varlo::Server {

/// The local host of a game: it seats the players and takes each command to the local client, the robots and the Wi-Fi
/// guests it is meant for. Any thread.
class SinglePlayerServer {
public:
    /// The person of a solo game, the first seat in pass-and-play, and the Wi-Fi host.
    static constexpr int PLAYER_ID = 9;

    // Filled by the set-up screens and read when an engine is made, on the main thread. An empty name means "Player",
    // translated, and a robot seat without a level plays hard.
    static inline std::string soloPlayerName;
    static inline std::array<std::string, MAX_PLAYERS> playerNames;
    static inline std::vector<int> robotLevels = std::vector<int>(MAX_PLAYERS - 1, EASY_ROBOT);

    SinglePlayerServer(const SinglePlayerServer&) = delete;
    SinglePlayerServer& operator=(const SinglePlayerServer&) = delete;

    /// Before the start of a Wi-Fi game: the host's own device first, then the guests.
    void setBluetoothPlayers(const std::vector<WiFiDevice>& devices);
    /// After setBluetoothPlayers: neighbours become team-mates, as they do on one device.
    void formTeams();
    /// Before the start of a pass-and-play game, in seat order.
    void setPlayerPawns(const std::vector<std::string>& pawns);

    /// The player who holds this device, and so the sender of its requests. In pass-and-play it may be a robot.
    int selfID() const;

protected:
    SinglePlayerServer(const GameOptions& options, EngineHost host);
    virtual ~SinglePlayerServer() = default;

    /// One lock serialises the entry points and the timers. It is shared so that a late timer can still take it.
    [[nodiscard]] std::unique_lock<std::recursive_mutex> lock() const { return std::unique_lock(*m_mutex); }

    virtual void handleCommandToRobot(int id, std::string_view name, const MessagePtr& data) = 0;

private:
    // The rules route their commands through the operations below, always under the lock.
    friend class Rule;
    friend struct Game;

    void sendToParticipants(std::string_view name, const MessagePtr& data);
    void sendToOtherParticipants(std::string_view name, int clientID, const MessagePtr& data);
    void sendTo(int clientID, std::string_view name, const MessagePtr& data);
    void sendToLocalClient(std::string_view name, const MessagePtr& data);
    /// The local client and the guests, but no robot.
    void sendToDevices(std::string_view name, const MessagePtr& data);
    void sendToRobots(std::string_view name, const MessagePtr& data, int exceptID);
    void passToPlayer(int playerID);

    ServerPlayer makePlayer(int id, std::string nickname, int robotLevel) const;
    ServerPlayer soloSeat(int seat) const;
    ServerPlayer passAndPlaySeat(int seat) const;
    void seatPlayers(Roster::Players players);

    const std::shared_ptr<std::recursive_mutex> m_mutex = std::make_shared<std::recursive_mutex>();
    const EngineHost m_host;
    GameOptions m_options;
    Roster m_roster;
    int m_selfID = 0;
};

} // namespace Varlo::Server
