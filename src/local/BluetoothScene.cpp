/*
 * Runs the lobby from the choice of role to the opening of the board. The constructor's dialog
 * leads to takeRole, which starts m_wifi as host or guest; VarloUpdate then hands it this scene,
 * whose handlers receive the network events. The host leaves through onStartClick with the guests
 * last reported in devices, the guest through followHost when the host starts or continues. Both
 * end in openBoard, and OnSceneExit keeps the connection for the board alone.
 */
#include "local/BluetoothScene.h"

#include "engine/SinglePlayerController.h"
#include "foundation/Scenes.h"
#include "foundation/core/Texts.h"
#include "foundation/core/Utils.h"
#include "platform/core/Preferences.h"
#include "platform/ui/Stage.h"

using Platform::preferences;
using std::to_string;
using Varlo::server::BTDevice;
using Varlo::Server::GameState;
using Varlo::server::MAX_WIFI_PLAYERS;

namespace {

constexpr const char* SAVED_GAME = "savedBTGame1";

// Stays with the installation, so that the host knows a player who comes back.
int ownPlayerID() {
    // The random number is only the fallback for a first run; writing it back makes later runs
    // read the same one.
    const int id = preferences().getInt("bluetoothID", Utils::randRange(10000, 99999));
    preferences().setInt("bluetoothID", id);
    preferences().flush();
    return id;
}

// A save fits when guests, host and robots fill exactly its seats and every guest's ID is found in
// it. Four saved seats with one robot need two guests: 2 + 1 + 1 = 4.
bool checkPlayers(const std::vector<BTDevice>& guests, const GameState& saved) {
    const auto seats = std::ssize(saved.players);
    return seats <= MAX_WIFI_PLAYERS && std::ssize(guests) + 1 + saved.numRobots == seats &&
           saved.player(Varlo::Server::SinglePlayerServer::PLAYER_ID) &&
           std::ranges::all_of(guests, [&](const BTDevice& guest) { return saved.player(guest.playerID) != nullptr; });
}

} // namespace

BluetoothScene::BluetoothScene(Ui::Node scene) : VarloBehaviour(std::move(scene)) {
    rules.setMoney(preferences().getInt("btMoney", 2000));
    rules.restoreSwitches("bt");
    nameInput.setText(preferences().getString("btPlayerNameSaved"));
    // Three characters or fewer count as no saved game.
    find("ResumeButton").setEnabled(preferences().getString(SAVED_GAME).size() > 3);
    onClick("StartButton", [this] { onStartClick(false); });
    onClick("ResumeButton", [this] { onStartClick(true); });
    onClick("JoinButton", [this] { onJoinClick(); });
    popups.ShowPopup(Texts::get("Do you want to host or join game?"), {Texts::get("HOST"), Texts::get("JOIN GAME")},
                     [this](int button) { takeRole(button == 0); });
}

void BluetoothScene::takeRole(bool hosts) {
    isHost = hosts;
    node().set("role", isHost ? "host" : "guest");
    // A guest plays on the host's board, which followHost sets, so only a host may choose one.
    shops.boardBtn.setEnabled(isHost);
    m_wifi.init(isHost);
}

void BluetoothScene::VarloUpdate() {
    VarloBehaviour::VarloUpdate();
    // Once the board is about to open, what arrives is the board's to take.
    if (!Ui::Stage::current().isChangingScene())
        m_wifi.update(*this);
}

void BluetoothScene::onBackClick() {
    Utils::trace("[WIFI] onBackClick");
    Scenes::Load("InitScene");
}

void BluetoothScene::OnSceneExit() {
    // On the way to the board the connection stays up, as the game goes on over it; any other exit
    // ends it.
    if (Scenes::currentSceneName() != "QuorbelScene")
        m_wifi.destroy(false);
}

void BluetoothScene::onProblem(Problem problem) {
    popups.ShowPopup(problem == Problem::NoNetwork ? Texts::get("Please Connect to a Wifi Hotspot")
                     : problem == Problem::AnotherHost
                         ? Texts::get("There is another server already running. Please exit and try again")
                         : Texts::get("The network port could not be opened. Is another game running?"));
}

void BluetoothScene::onDevice(const std::vector<BTDevice>& guests) {
    // Kept for onStartClick, which counts the guests and checks them against a saved game. Each
    // report replaces the whole list, so the rows are rebuilt from nothing.
    devices = guests;
    const Ui::Node playersHolder = find("ScrollHolderImagePlayers");
    playersHolder.destroyChildren();
    for (const BTDevice& guest : devices)
        playersHolder.instantiate("BluetoothDeviceItem",
                                  {{"objectName", "player_" + to_string(guest.playerID)}, {"nickname", guest.name}});
}

void BluetoothScene::onServerFound(bool isFound) {
    node().set("hostFound", isFound);
}

void BluetoothScene::onAbortedByHost() {
    Utils::trace("[WIFI]OnGameAbortedByHost. Calling InitScene");
    popups.ShowPopup(Texts::get("The room host has quit. The game is aborted"), [](int) {
        Scenes::Load("InitScene", {{"showAds", "true"}});
    });
}

void BluetoothScene::onJoinClick() {
    if (nameInput.text().empty())
        return popups.ShowPopup(Texts::get("Select username"));
    if (!m_wifi.isOnNetwork())
        return onProblem(Problem::NoNetwork);
    if (!m_wifi.guest())
        return popups.ShowPopup(Texts::get("Please start a server"));
    Utils::trace("[WIFI] JOIN GAME");
    // Kept in the model, because followHost later passes this nickname to the board.
    model.selfPlayerInfo.id = ownPlayerID();
    model.selfPlayerInfo.nickname = nameInput.text();
    m_wifi.guest()->joinGame(model.selfPlayerInfo.id, nameInput.text(), model.selectedPawn, model.selectedDice);
    node().set("joined", true);
}

void BluetoothScene::followHost(const std::string& gameType, bool isContinue) {
    if (!Varlo::Server::Board::find(gameType)) {
        // A guest without the board cannot follow, so the connection ends here and the message's
        // button leads back.
        m_wifi.destroy(false);
        return popups.ShowPopup(Texts::get("The host plays on a board that this version does not have"),
                                [this](int) { onBackClick(); });
    }
    model.gameType = gameType;
    openBoard({{"isWiFiContinue", Scenes::flag(isContinue)}}, model.selfPlayerInfo.nickname);
}

void BluetoothScene::onStartClick(bool isResume) {
    // Everyone but the host, so reaching MAX_WIFI_PLAYERS here is already one too many. Robots
    // alone do not make a game: at least one guest must have joined.
    const int others = static_cast<int>(devices.size()) + numRobotsSlider.value();
    if (devices.empty() || others >= MAX_WIFI_PLAYERS)
        return popups.ShowPopup(
            Texts::get("The game needs between 2 and [max] players to play", {{"max", to_string(MAX_WIFI_PLAYERS)}}));
    if (nameInput.text().empty())
        return popups.ShowPopup(Texts::get("Select username"));
    const std::string savedGame = isResume ? preferences().getString(SAVED_GAME) : "";
    // Checked before the lobby closes, so that a refused save leaves it open.
    if (isResume && !prepareResume(savedGame))
        return;

    m_wifi.host()->closeLobby();
    preferences().setInt("btMoney", rules.choices().startMoney);
    rules.rememberSwitches("bt");
    Scenes::Parameters parameters = rules.choices().toParameters();
    // numPlayers counts people only: two guests and one robot give numPlayers 3 and btAddRobots 1.
    parameters.insert({{"isBluetoothRestore", Scenes::flag(isResume)},
                       {"restoreGame", savedGame},
                       {"numPlayers", to_string(devices.size() + 1)},
                       {"btAddRobots", to_string(numRobotsSlider.value())}});
    openBoard(std::move(parameters), nameInput.text());
}

// A save that cannot be read throws UnreadableSave, which ends in the handler below. The board is
// changed only after the players have been checked.
bool BluetoothScene::prepareResume(const std::string& savedGame) try {
    const GameState saved = GameState::read(savedGame);
    if (!checkPlayers(devices, saved)) {
        popups.ShowPopup(Texts::get("Error") + "\n" + Texts::get("Players are not the same"));
        return false;
    }
    model.gameType = saved.mapName;
    return true;
} catch (const Varlo::Server::UnreadableSave& failure) {
    Utils::trace(std::string("[ERROR][BT] Restore Parse exception ") + failure.what());
    popups.ShowPopup(Texts::get("Saved game is corrupt"));
    return false;
}

void BluetoothScene::openBoard(Scenes::Parameters parameters, const std::string& nickname) {
    parameters.insert({{"isSinglePlayer", "false"},
                       {"isBluetoothGame", "true"},
                       {"isRobots", "false"},
                       {"iHost", Scenes::flag(isHost)},
                       {"playerName", nickname}});
    Scenes::Load("QuorbelScene", std::move(parameters));
    // The constructor puts this name back into the field next time, for host and guest alike.
    preferences().setString("btPlayerNameSaved", nickname);
    preferences().flush();
}
