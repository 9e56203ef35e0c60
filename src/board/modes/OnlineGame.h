#pragma once

#include "board/modes/GameMode.h"
#include "foundation/core/ThreadSafeList.h"

/// A game that the game server runs, played or only watched.
class OnlineGame final : public GameMode {
public:
    OnlineGame(BoardParts& board, Varlo::Client::CommandQueue& commands);

    void sendGame(std::string_view cmdName, const Request* request) override;
    std::optional<std::string> leaveWarning() const override;
    void leaveGame() override;
    std::string sceneAfterwards() const override { return model.connection.get() ? "LoggedLobbyScene" : "InitScene"; }

private:
    void update() override;
    void takeSeat();
    void watch();
    void onPendingFlags();
    void checkWatching();
    void askToWatch();
    void stopWatching(const std::string& reason, const std::string& nextScene);
    void handleLobbyCommand(const FireSocket::Packets::Packet& packet);
    void onAcceptFriendRequest(bool accept) const;

    ModelLocator& model = board.table.model;
    const bool m_isWatch = TableState::isWatch();
    Ui::Node seatOutPanel = find("SeatOut");
    Ui::Node friendRequestMenu = find("FriendRequest");
    int m_wouldBeFriendID = 0;
    /// With the time each came, since none may overtake a game's command that came before it.
    struct LobbyPacket {
        Platform::Milliseconds came;
        FireSocket::Packets::Packet packet;
    };
    ThreadSafeList<LobbyPacket> _commandsQueueLobby;
    std::optional<LobbyPacket> m_nextLobbyPacket;
    /// Last, so that no handler runs once the rest is being destroyed.
    std::vector<Platform::Subscription> m_handlers;
    /// "add_watcher" waits for the watch connection's connect.
    bool m_asksToWatch = false;
};
