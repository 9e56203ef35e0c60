#include "board/QuorbelScene.h"

#include "board/modes/LocalGame.h"
#include "board/modes/OnlineGame.h"
#include "board/modes/WiFiGame.h"
#include "foundation/CrashReporter.h"
#include "foundation/Scenes.h"
#include "foundation/SoundUtils.h"
#include "foundation/core/EasyTimer.h"
#include "foundation/core/Texts.h"
#include "foundation/core/Utils.h"
#include "platform/core/Preferences.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Stage.h"

using Varlo::Client::CommandHandler;
using Varlo::Client::CommandQueue;
using Varlo::Server::GameState;

namespace {

constexpr std::size_t SHORTEST_SAVE = 6;
constexpr std::size_t REPORT_TRACE_LENGTH = 5000;

const char* modeFromParameters() {
    if (Scenes::getFlag("isSinglePlayer"))
        return Scenes::getFlag("isRobots") ? ModelLocator::SINGLE_PLAYER : ModelLocator::PASS_TO_PLAYER;
    return Scenes::getFlag("isBluetoothGame") ? ModelLocator::WIFI : ModelLocator::MULTIPLAYER;
}

// In the player's words, what kept the game from the disk.
std::string notSavedText() {
    const std::error_code cause = Platform::preferences().lastFailure();
    if (cause == std::errc::no_space_on_device || cause == std::errc::file_too_large ||
        cause == std::error_code(EDQUOT, std::generic_category()))
        return Texts::get("The game could not be saved: the disk is full.");
    if (cause == std::errc::read_only_file_system || cause == std::errc::permission_denied ||
        cause == std::errc::operation_not_permitted)
        return Texts::get("The game could not be saved: its folder cannot be written to.");
    return Texts::get("The game could not be saved.");
}

} // namespace

QuorbelScene::QuorbelScene(Ui::Node scene) : VarloBehaviour(std::move(scene)) {
    model.beginGame(*this, modeFromParameters());
    EasyTimer::enterView();
    SoundUtils::instance().isMute = false;
    SoundUtils::instance().stopMusic();

    // A saved game chooses the board, so it is read before the board is built.
    std::optional<GameState> saved;
    std::optional<std::string> corruption;
    try {
        const auto seating = GameState::seatingOf(model.mode == ModelLocator::WIFI);
        if (const std::string text = Scenes::getParam("restoreGame"); text.size() >= SHORTEST_SAVE)
            model.gameType = saved.emplace(GameState::read(text, seating)).mapName;
    } catch (const Varlo::Server::UnreadableSave& failure) {
        corruption = failure.what();
    }
    m_board.emplace(node(), [this](std::string_view cmdName, const auto* request) { sendGame(cmdName, request); });
    if (corruption)
        reportCorruptSave(*corruption);
    else
        startMode(std::move(saved));
    setupUI();
    Utils::trace("[INFO] SetupUI finished");
}

QuorbelScene::~QuorbelScene() {
    EasyTimer::leaveView();
    model.endGame();
}

void QuorbelScene::reportCorruptSave(const std::string& reason) {
    Utils::trace((m_board->table.isNetworked() ? "[BT] Parse exception " : "RESTORE Parse exception: ") + reason);
    CrashReporter::reportProblemToServer("[ERROR]Cannot parse restore game: " + reason, Scenes::getParam("restoreGame"),
                                         REPORT_TRACE_LENGTH);
    find("LoadingCanvas").hide();
    popups.ShowPopup(Texts::get("Saved game is corrupt"), [](int) {
        Scenes::Load("InitScene", {{"showAds", "false"}});
    });
}

void QuorbelScene::startMode(std::optional<GameState> saved) {
    BoardParts& board = *m_board;
    const auto exit = [this] { exitGame(); };
    if (Scenes::getFlag("tutorialMode"))
        board.tutorial.emplace(board);
    if (board.table.isOnline())
        m_mode = std::make_unique<OnlineGame>(board, _commandsQueue);
    else if (!board.table.isNetworked())
        m_mode = std::make_unique<LocalGame>(board, _commandsQueue, std::move(saved));
    else if (Scenes::getFlag("iHost"))
        m_mode = std::make_unique<WiFiHostGame>(
            board, _commandsQueue, Scenes::getFlag("isBluetoothRestore") ? std::move(saved) : std::nullopt, exit);
    else
        m_mode = std::make_unique<WiFiGuestGame>(board, _commandsQueue, exit);
    if (board.table.isNetworked())
        SoundUtils::instance().playSound(SoundUtils::OPEN_GAME);
}

void QuorbelScene::setupUI() {
    const Ui::Node optionsMenu = find("OptionsMenu");
    SoundUtils& sounds = SoundUtils::instance();
    onClick("ExitButton", [this] { onClose(); });
    onClick("GameOverPanel/LobbyButton", [this] { onClose(); });
    onClick("GameOverPanel/ShareButton", [] { Ui::desktop().copyToClipboard(Ui::Stage::current().screenshot()); });
    onClick("OptionsButton", [optionsMenu] { optionsMenu.setShown(!optionsMenu.isShown()); });

    const Ui::Node musicButton = optionsMenu.find("MusicToggleButton");
    musicButton.set("selected", Platform::preferences().getInt("disabledMusic") == 1);
    on(musicButton, "selectedChanged",
       [&sounds, musicButton] { sounds.muteMusic(musicButton.get("selected").toBool()); });
    onClick("FXToggleButton", [&sounds] { sounds.isMute = !sounds.isMute; });
    onClick("ViewButton", [this, optionsMenu] {
        optionsMenu.hide();
        m_board->view.setView(!m_board->view.is3DView());
    });
    onClick("SaveButton", [this] { onSaveClick(); });
    find("SaveButton").setShown(!m_board->table.isOnline());
    find("SaveButton").setEnabled(m_mode && !m_mode->savedGameKey().empty());
    m_screenWidth = Ui::Stage::current().windowSize().x;
}

void QuorbelScene::VarloUpdate() {
    VarloBehaviour::VarloUpdate();
    if (const double width = Ui::Stage::current().windowSize().x; width != m_screenWidth) {
        Utils::trace("Game UI resized");
        m_screenWidth = width;
    }
    // One a frame, so that panels and animations follow the commands in order.
    const auto entry = _commandsQueue.take();
    const CommandHandler handler(*m_board);
    if (!entry)
        return;
    if (const auto* packet = std::get_if<FireSocket::Packets::Packet>(&*entry))
        handler.handleCommand(packet->gamename, *packet->message, packet->toRoomID);
    else
        handler.passTo(std::get<CommandQueue::PassTo>(*entry).playerID);
}

void QuorbelScene::sendGame(std::string_view cmdName, const FireSocket::Packets::OutPacketMessage* dataMsg) {
    if (m_mode && !m_left)
        m_mode->sendGame(cmdName, dataMsg);
}

void QuorbelScene::onSaveClick() {
    find("OptionsMenu").hide();
    const GameMode::Saving outcome = m_mode->saveGame();
    if (outcome != GameMode::Saving::NothingToSave)
        popups.ShowPopup(outcome == GameMode::Saving::Saved ? Texts::get("The game was saved!") : notSavedText());
}

void QuorbelScene::onClose() {
    const auto warning = m_mode && !m_left && !m_board->table.gameOver ? m_mode->leaveWarning() : std::nullopt;
    if (!warning)
        return exitGame();
    const auto onAnswer = [this](int button) {
        if (button == 0)
            exitGame();
    };
    popups.ask(Texts::get("Are you sure you want to leave the table ?") + " " + *warning, onAnswer,
               PopupManager::Owner::Player);
}

// The game is saved while it still runs, so that the player may stay at the table when that fails.
void QuorbelScene::exitGame() {
    const TableState& table = m_board->table;
    if (!TableState::isWatch())
        Utils::trace(table.isOnline() ? "[ON CLOSE MP]" : table.isNetworked() ? "[WIFI] exitWIFI" : "[ON CLOSE SP]");
    if (!m_left && !saveForLeaving())
        return offerToLeaveUnsaved();
    leaveGame(false);
    Scenes::Load(m_mode ? m_mode->sceneAfterwards() : "InitScene", {{"showAds", "true"}});
}

void QuorbelScene::offerToLeaveUnsaved() {
    const auto onAnswer = [this](int button) {
        if (button == 1) {
            leaveGame(false);
            Scenes::Load(m_mode->sceneAfterwards(), {{"showAds", "true"}});
        }
    };
    popups.ShowPopup(notSavedText(), {Texts::get("Stay at the table"), Texts::get("Leave without saving")}, onAnswer,
                     PopupManager::Owner::Player);
}

void QuorbelScene::leaveForInvitation() {
    if (!leaveGame())
        pendingAdminMessage = notSavedText();
}

bool QuorbelScene::saveForLeaving() {
    // A game whose start the board has not shown leaves an earlier save as it was.
    if (!m_mode || (!m_board->table.gameStarted && !m_board->table.gameOver))
        return true;
    m_mode->settleShownOutcome();
    return m_mode->saveGame() != GameMode::Saving::Failed;
}

bool QuorbelScene::leaveGame(bool save) {
    if (m_left || !m_mode)
        return true;
    const bool saved = !save || saveForLeaving();
    m_left = true;
    SoundUtils::instance().stopMusic();
    m_mode->leaveGame();
    _commandsQueue.clear();
    return saved;
}

// An online seat is kept, when the scene ends with a lost connection or the program ends: the player may come back.
void QuorbelScene::OnSceneExit() {
    Utils::trace("GAME:: ON SCENE EXIT !!!");
    if (!m_board->table.isOnline())
        leaveGame();
}

void QuorbelScene::onApplicationPause(bool paused) {
    Utils::trace(paused ? "[INFO] GAME PAUSED" : "[INFO] GAME REACTIVATED");
    if (paused)
        SoundUtils::instance().deactivate();
    else
        SoundUtils::instance().activate();
}
