/*
 * Runs the two sides of a Wi-Fi game as game modes over one shared Wi-Fi manager. Both modes hand
 * themselves to the manager in update(), and it reports back through the event overrides, so
 * network events reach a mode by way of its own update. The host side can hold a rules engine and
 * a saved state; the guest side holds neither and takes its game from commands. Each keeps an exit
 * callback and the name of the scene that follows.
 */
#pragma once

#include "board/modes/GameMode.h"

/// A Wi-Fi game that this device runs for its guests.
class WiFiHostGame final : public GameMode, private Varlo::server::WiFiEvents {
public:
    WiFiHostGame(BoardParts& board, Varlo::Client::CommandQueue& commands,
                 std::optional<Varlo::Server::GameState> saved, std::function<void(bool tellSaved)> exit);

    void sendGame(std::string_view cmdName, const Request* request) override;
    std::optional<std::string> leaveWarning() const override;
    void leaveGame() override;
    // Does nothing while there is no engine, so a caller need not check first.
    void settleShownOutcome() override {
        if (m_engine)
            m_engine->settleShownOutcome();
    }
    // Null while m_engine is empty. The pointer leads into the optional, so it must not be kept
    // beyond a reset of m_engine or the life of this mode.
    const Varlo::Server::SinglePlayerController* engine() const override { return m_engine ? &*m_engine : nullptr; }
    std::string savedGameKey() const override { return "savedBTGame1"; }

private:
    // The event base is private, so only code inside this class can pass *this as the receiver of
    // the events.
    void update() override { m_wifi.update(*this); }
    void onAllReady() override;
    void onRequest(int playerID, const std::string& name, const FireSocket::Packets::Payload& request) override;
    void onGuestLeft(int playerID, const std::string& reason, bool wasLast) override;
    void onGuestRejoined(int playerID) override;
    void onWiFiDisconnect();
    void onNobodyCame();
    std::string sceneAfterwards() const override { return m_afterwards; }

    // Borrowed from the table's model, which must outlive this mode.
    Varlo::server::WIFIManager& m_wifi = board.table.model.wifiManager;
    const std::optional<Varlo::Server::GameState> m_saved;
    const std::function<void(bool tellSaved)> m_exit;
    std::optional<Varlo::Server::SinglePlayerController> m_engine;
    std::string m_afterwards = "InitScene";
};

/// A Wi-Fi game that another device runs.
class WiFiGuestGame final : public GameMode, private Varlo::server::WiFiEvents {
public:
    WiFiGuestGame(BoardParts& board, Varlo::Client::CommandQueue& commands, std::function<void(bool tellSaved)> exit);

    void sendGame(std::string_view cmdName, const Request* request) override;
    std::optional<std::string> leaveWarning() const override;
    void leaveGame() override { m_wifi.destroy(false); }

private:
    void update() override { m_wifi.update(*this); }
    bool onGameCommand(const std::string& name, FireSocket::Packets::MessagePtr command) override;
    void onAbortedByHost() override;
    void onUnknownCommand(const std::string& name) override;
    void onHostSilent() override;
    std::string sceneAfterwards() const override { return m_afterwards; }

    Varlo::server::WIFIManager& m_wifi = board.table.model.wifiManager;
    const std::function<void(bool tellSaved)> m_exit;
    bool m_decided = false;
    std::string m_afterwards = "InitScene";
};
