/*
 * Plays a game between devices on a local network, with the rules run by the host. The host makes
 * its engine once the boards are ready, then feeds it both its own requests and those of the
 * guests. A guest has no engine: it sends requests to the host and offers the commands it receives
 * to its queue. Both sides leave through the exit callback they were given. On the host,
 * onAllReady() has to come before a guest's request or return, since both need the engine.
 */
#include "board/modes/WiFiGame.h"

#include "foundation/Scenes.h"
#include "foundation/core/Texts.h"
#include "foundation/core/Utils.h"
#include "foundation/dialogs/PopupManager.h"
#include "protocol/Commands.h"

using namespace FireSocket::Packets;
using namespace Varlo::Server;

namespace {

// For the returning guest's board to load.
constexpr double REJOIN_DELAY = 1;

// Players may be gathered again, or another host chosen, from the Wi-Fi screen.
void tellAndGoBackToWiFiScreen(BoardParts& board, const std::string& text, std::string& afterwards,
                               const std::function<void(bool tellSaved)>& exit) {
    // The game may end before it has begun, with the loading canvas still up.
    board.scene.find("LoadingCanvas").hide();
    // The callback refers to the caller's own members, so the game must outlive the popup. The
    // next scene is set before exit() runs, so that leaving can already use it.
    PopupManager::instance().ShowPopup(text, [&afterwards, &exit](int) {
        afterwards = "BluetoothScene";
        exit(false);
    });
}

} // namespace

WiFiHostGame::WiFiHostGame(BoardParts& board, Varlo::Client::CommandQueue& commands, std::optional<GameState> saved,
                           std::function<void(bool tellSaved)> exit)
    : GameMode(board, commands), m_saved(std::move(saved)), m_exit(std::move(exit)) {
    ModelLocator& model = board.table.model;
    model.selfPlayerInfo.id = SinglePlayerServer::PLAYER_ID;
    model.selfPlayerInfo.nickname = Scenes::getParam("playerName");
    if (m_wifi.host())
        m_wifi.host()->announceGame(model.gameType.get());
}

// The engine is made only now, so that a guest who left while the boards were loading gets no seat.
void WiFiHostGame::onAllReady() {
    const ModelLocator& model = board.table.model;
    std::vector<WiFiDevice> devices{
        {SinglePlayerServer::PLAYER_ID, model.selfPlayerInfo.nickname, model.selectedPawn, model.selectedDice}};
    for (const Varlo::server::BTDevice& guest : m_wifi.host()->guests())
        devices.push_back({guest.playerID, guest.name, guest.pawnID, guest.diceID});

    GameOptions options = optionsFromParameters();
    options.isBluetooth = true;
    // Counts the people only: a host with two guests gives 3, and robots are counted apart.
    options.numPlayers = static_cast<int>(devices.size());
    // A resumed game keeps the robots it was saved with; only a new one reads the parameter.
    options.numRobots = m_saved ? m_saved->numRobots : Utils::parseInt(Scenes::getParam("btAddRobots"));
    // The levels are static and could still be those of an earlier solo game. They are cleared
    // before the engine is made because it reads them then.
    SinglePlayerServer::robotLevels.clear();
    m_engine.emplace(options, EngineHost{.sendManager = commands, .peers = m_wifi.host()});
    // The engine has to know who sits at the table before it starts or restores the game.
    m_engine->setBluetoothPlayers(devices);
    if (m_saved)
        m_engine->restoreGame(*m_saved);
    else
        m_engine->startGame();
}

void WiFiHostGame::sendGame(std::string_view cmdName, const Request* request) {
    Utils::trace("sendGame. iHost: true selfID: " + std::to_string(SinglePlayerServer::PLAYER_ID) +
                 " cmdName: " + std::string(cmdName));
    // Until onAllReady() has made the engine, a request from the host's own board is dropped.
    if (m_engine)
        m_engine->handleCommand(SinglePlayerServer::PLAYER_ID, cmdName, request);
}

void WiFiHostGame::onRequest(int playerID, const std::string& name, const Payload& request) {
    // Takes the same way as the host's own requests, told apart by the player's ID. It needs the
    // engine to exist.
    m_engine->handleCommand(playerID, name, &request);
}

void WiFiHostGame::onGuestRejoined(int playerID) {
    after(REJOIN_DELAY, [this, playerID] { m_engine->restoreWiFiGame(playerID); });
}

void WiFiHostGame::onGuestLeft(int playerID, const std::string& reason, bool wasLast) {
    // The board hears of each guest who leaves, but only the last one to go ends the game.
    commands.handleAsyncCommand(Commands::USER_LEFT_RESPONSE, share(UserLeftCmd(playerID, reason)));
    if (!wasLast)
        return;
    // No engine means that the boards were still loading, so there is no game to leave in the
    // usual way.
    if (!m_engine)
        return onNobodyCame();
    // The player may not be found at the table, in which case the popup uses a general word
    // instead of a name.
    const auto leaver = board.table.getPlayerByID(playerID);
    PopupManager::instance().ShowPopup((leaver ? leaver->username : Texts::get("Player")) + " " +
                                           Texts::get("was disconnected"),
                                       [this](int) { onWiFiDisconnect(); });
}

// Left as any game is, so that a host whose save fails may stay for a guest to come back.
void WiFiHostGame::onWiFiDisconnect() {
    Utils::trace("[WIFI] GAME DISCONNECTED: isHost: True");
    Utils::trace(board.table.gameOver ? "[WIFI] wifiManager.onDisconnect after game is over is calling InitScene"
                                      : "[WIFI] wifiManager.onDisconnect Calling InitScene");
    m_exit(true);
}

// Nothing was played, so nothing is saved; the host may gather players again on the Wi-Fi screen.
void WiFiHostGame::onNobodyCame() {
    Utils::trace("[WIFI] Nobody came to the table");
    tellAndGoBackToWiFiScreen(board, Texts::get("The other players did not come to the table"), m_afterwards, m_exit);
}

std::optional<std::string> WiFiHostGame::leaveWarning() const {
    // Without a host connection there is nobody left to end the game for, so leaving needs no
    // question.
    return m_wifi.host() ? std::optional(Texts::get("The game will end for everyone")) : std::nullopt;
}

void WiFiHostGame::leaveGame() {
    // A restore that onGuestRejoined() has put off must not run once the engine has been left.
    stopRoutines();
    // The engine was given the host as its peers, so it leaves before the connection is destroyed.
    if (m_engine)
        m_engine->leave();
    m_wifi.destroy(false);
}

WiFiGuestGame::WiFiGuestGame(BoardParts& board, Varlo::Client::CommandQueue& commands,
                             std::function<void(bool tellSaved)> exit)
    : GameMode(board, commands), m_exit(std::move(exit)) {
    if (m_wifi.guest())
        m_wifi.guest()->onBoardLoaded();
}

void WiFiGuestGame::sendGame(std::string_view cmdName, const Request* request) {
    Utils::trace("sendGame. iHost: FALSE  cmdName: " + std::string(cmdName));
    if (m_wifi.guest())
        m_wifi.guest()->sendToServer(cmdName, request);
}

bool WiFiGuestGame::onGameCommand(const std::string& name, MessagePtr command) {
    // A command that the queue refuses is reported to the caller and has no effect on m_decided.
    if (!commands.offer(name, std::move(command)))
        return false;
    // Once set it stays set, so that a host who quits or falls silent after the result does not
    // take the final table away.
    m_decided = m_decided || name == Commands::GAME_OVER_RESPONSE;
    return true;
}

void WiFiGuestGame::onAbortedByHost() {
    if (m_decided)
        return;
    Utils::trace("[WIFI]OnGameAbortedByHost. Calling InitScene");
    // Commands still waiting are discarded, so that the board does not play on behind the popup.
    commands.clear();
    PopupManager::instance().ShowPopup(Texts::get("The room host has quit. The game is aborted"),
                                       [this](int) { m_exit(false); });
}

void WiFiGuestGame::onHostSilent() {
    Utils::trace("[WIFI] The host does not answer");
    // Done for a decided game too: leaveWarning() then finds no guest connection, and the player
    // can leave without being asked.
    m_wifi.destroy(false);
    // As after the host's abort, the final table stays.
    if (m_decided)
        return;
    tellAndGoBackToWiFiScreen(board, Texts::get("The host does not answer"), m_afterwards, m_exit);
}

void WiFiGuestGame::onUnknownCommand(const std::string& name) {
    board.table.model.onUnknownWiFiCommand(name);
}

std::optional<std::string> WiFiGuestGame::leaveWarning() const {
    return m_wifi.guest() ? std::optional(Texts::get("The game will end for everyone")) : std::nullopt;
}
