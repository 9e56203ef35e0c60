/*
 * Runs a game at the table from its opening to the moment the player leaves. The constructor picks
 * the mode from the scene parameters, reads a saved game if there is one, builds the board and
 * then the mode object that plays on it. Commands reach the board through a queue that is emptied
 * step by step each frame, and requests go from the board through sendGame to the mode. The ways
 * out that ask or save meet in leaveThen, which saves before it leaves. m_left marks that the game
 * has been left, and m_mode stays null when a save could not be read.
 */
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

// A "restoreGame" text of up to 5 characters counts as no save at all: it is neither read nor
// reported as corrupt.
constexpr std::size_t SHORTEST_SAVE = 6;
constexpr std::size_t REPORT_TRACE_LENGTH = 5000;

// "isRobots" matters only together with "isSinglePlayer": both give SINGLE_PLAYER, the latter
// alone PASS_TO_PLAYER. With none of the flags set the game is MULTIPLAYER.
const char* modeFromParameters() {
    if (Scenes::getFlag("isSinglePlayer"))
        return Scenes::getFlag("isRobots") ? ModelLocator::SINGLE_PLAYER : ModelLocator::PASS_TO_PLAYER;
    return Scenes::getFlag("isBluetoothGame") ? ModelLocator::WIFI : ModelLocator::MULTIPLAYER;
}

// In the player's words, what kept the game from the disk.
std::string notSavedText() {
    // This is the cause of the latest failure, so the text has to be asked for right after the
    // save that failed. EDQUOT is compared by number because std::errc has no name for an
    // exhausted quota.
    const std::error_code cause = Platform::preferences().lastFailure();
    if (cause == std::errc::no_space_on_device || cause == std::errc::file_too_large ||
        cause == std::error_code(EDQUOT, std::generic_category()))
        return Texts::get("The game could not be saved: the disk is full.");
    if (cause == std::errc::read_only_file_system || cause == std::errc::permission_denied ||
        cause == std::errc::operation_not_permitted)
        return Texts::get("The game could not be saved: its folder cannot be written to.");
    if (cause == Platform::Preferences::unreadFileInTheWay())
        return Texts::get("The game could not be saved: its settings could not be read.");
    return Texts::get("The game could not be saved.");
}

} // namespace

QuorbelScene::QuorbelScene(Ui::Node scene) : VarloBehaviour(std::move(scene)) {
    // Comes first because the seating for the save below depends on model.mode.
    model.beginGame(*this, modeFromParameters());
    EasyTimer::enterView();
    SoundUtils::instance().isMute = false;
    SoundUtils::instance().stopMusic();

    // A saved game chooses the board, so it is read before the board is built.
    std::optional<GameState> saved;
    std::optional<std::string> corruption;
    // If read throws, saved is still empty and model.gameType keeps its value, since both are set
    // only from a finished result.
    try {
        const auto seating = GameState::seatingOf(model.mode == ModelLocator::WIFI);
        if (const std::string text = Scenes::getParam("restoreGame"); text.size() >= SHORTEST_SAVE)
            model.gameType = saved.emplace(GameState::read(text, seating)).mapName;
    } catch (const Varlo::Server::UnreadableSave& failure) {
        corruption = failure.what();
    }
    // The mode does not exist yet at this point, nor while its own constructor runs, so whatever
    // the board sends until then is dropped in sendGame.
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

// No mode is started after this, so the loading canvas is hidden here and the only way on is the
// popup, whose answer leads back to the menu.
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
    const auto exit = [this](bool tellSaved) { exitGame(tellSaved); };
    // Created ahead of the mode, so that a mode finds the tutorial in place when it is
    // constructed.
    if (Scenes::getFlag("tutorialMode"))
        board.tutorial.emplace(board);
    // The saved game goes to a local game, or to a host whose "isBluetoothRestore" flag is set.
    // The online and the guest mode are not given it.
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
    // The button gets its state before the handler is attached, so this first setting does not
    // itself call muteMusic.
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
    // onSaveClick uses m_mode without a check and relies on the button being disabled when there
    // is no mode or no key to save under.
    find("SaveButton").setEnabled(m_mode && !m_mode->savedGameKey().empty());
    m_screenWidth = Ui::Stage::current().windowSize().x;
}

void QuorbelScene::VarloUpdate() {
    VarloBehaviour::VarloUpdate();
    if (const double width = Ui::Stage::current().windowSize().x; width != m_screenWidth) {
        Utils::trace("Game UI resized");
        m_screenWidth = width;
    }
    // One a frame, so that panels and animations follow the commands in order; and beside it one chat line, so that
    // neither waits for the other.
    const CommandHandler handler(*m_board);
    // With three commands and two chat lines waiting, the chat is through after two frames and the
    // commands after three.
    if (const auto entry = _commandsQueue.take()) {
        if (const auto* packet = std::get_if<FireSocket::Packets::Packet>(&*entry))
            handler.handleCommand(packet->gamename, *packet->message, packet->toRoomID);
        else
            handler.passTo(std::get<CommandQueue::PassTo>(*entry).playerID);
    }
    if (const auto line = _commandsQueue.takeChat())
        handler.handleCommand(line->gamename, *line->message, line->toRoomID);
}

// Requests are dropped without a word once the game has been left, and also while there is no
// mode. The message may be null and is passed on as it is.
void QuorbelScene::sendGame(std::string_view cmdName, const FireSocket::Packets::OutPacketMessage* dataMsg) {
    if (m_mode && !m_left)
        m_mode->sendGame(cmdName, dataMsg);
}

void QuorbelScene::onSaveClick() {
    find("OptionsMenu").hide();
    const GameMode::Saving outcome = m_mode->saveGame();
    // Having nothing to save is not treated as a failure, so the player sees no popup for it.
    if (outcome != GameMode::Saving::NothingToSave)
        popups.ShowPopup(outcome == GameMode::Saving::Saved ? Texts::get("The game was saved!") : notSavedText());
}

// The answer keeps to what was asked: a game that had not begun is not saved, though it may have begun since.
void QuorbelScene::onClose() {
    // No question is asked when the game is over, has already been left or never got a mode, nor
    // when the mode itself has no warning to give.
    const auto warning = m_mode && !m_left && !m_board->table.gameOver ? m_mode->leaveWarning() : std::nullopt;
    const bool hasBegun = m_board->table.gameStarted;
    const auto goOn = [this] { goAfterwards(); };
    if (!warning)
        return leaveThen(goOn, hasBegun);
    const auto onAnswer = [this, goOn, hasBegun](int button) {
        if (button == 0)
            leaveThen(goOn, hasBegun);
    };
    popups.ask(Texts::get("Are you sure you want to leave the table ?") + " " + *warning, onAnswer,
               PopupManager::Owner::Player);
}

void QuorbelScene::exitGame(bool tellSaved) {
    leaveThen([this] { goAfterwards(); }, m_board->table.gameStarted, tellSaved);
}

void QuorbelScene::goAfterwards() {
    // m_mode is kept after leaving, so it can still name the next scene. Without one, as after a
    // corrupt save, the way leads to the menu.
    Scenes::Load(m_mode ? m_mode->sceneAfterwards() : "InitScene", {{"showAds", "true"}});
}

// The game is saved while it still runs, so that the player may stay at the table when that fails.
void QuorbelScene::leaveThen(const std::function<void()>& go, bool hasBegun, bool tellSaved) {
    const TableState& table = m_board->table;
    if (!TableState::isWatch())
        Utils::trace(table.isOnline() ? "[ON CLOSE MP]" : table.isNetworked() ? "[WIFI] exitWIFI" : "[ON CLOSE SP]");
    // A second request to leave only moves on; saving again would act on a game that has already
    // ended for this player.
    if (m_left)
        return go();
    const GameMode::Saving outcome = saveForLeaving(hasBegun);
    // m_left is still false here, so a player who chooses to stay finds the mode running and the
    // queue intact.
    if (outcome == GameMode::Saving::Failed)
        return offerToLeaveUnsaved(go);
    leaveGame(false);
    // When the player is to be told, go waits for the popup to be answered. The callback holds its
    // own copy, because the reference may be gone by then.
    if (tellSaved && outcome == GameMode::Saving::Saved)
        return popups.ShowPopup(Texts::get("The game was saved!"), [go](int) { go(); });
    go();
}

void QuorbelScene::offerToLeaveUnsaved(const std::function<void()>& go) {
    const auto onAnswer = [this, go](int button) {
        // The button numbers follow the order of the labels: 0 stays and does nothing, 1 leaves
        // without another attempt to save.
        if (button == 1) {
            leaveGame(false);
            go();
        }
    };
    popups.ShowPopup(notSavedText(), {Texts::get("Stay at the table"), Texts::get("Leave without saving")}, onAnswer,
                     PopupManager::Owner::Player);
}

// The player is not asked for confirmation here. If the save fails and the player stays, follow is
// not called and the invitation lapses.
void QuorbelScene::leaveForInvitation(std::function<void()> follow) {
    leaveThen(follow, m_board->table.gameStarted);
}

GameMode::Saving QuorbelScene::saveForLeaving(bool hasBegun) {
    // A game whose start the board has not shown leaves an earlier save as it was.
    if (!m_mode || (!hasBegun && !m_board->table.gameOver))
        return GameMode::Saving::NothingToSave;
    // Settled before saving, so that the save includes it.
    m_mode->settleShownOutcome();
    return m_mode->saveGame();
}

void QuorbelScene::leaveGame(bool save) {
    // Makes a repeated call harmless: leaveThen may have left the game before the scene exit calls
    // this again.
    if (m_left || !m_mode)
        return;
    // The outcome is not looked at, as the game is left here in any case. leaveThen passes false
    // because it has already saved and dealt with a failure.
    if (save)
        saveForLeaving(m_board->table.gameStarted);
    // Set before the mode leaves, so that requests the board makes in the meantime no longer reach
    // it.
    m_left = true;
    SoundUtils::instance().stopMusic();
    m_mode->leaveGame();
    // Cleared last, so commands that were queued during the leaving are discarded too and later
    // frames do not play them on the board.
    _commandsQueue.clear();
}

// An online seat is kept, when the scene ends with a lost connection or the program ends: the player may come back.
void QuorbelScene::OnSceneExit() {
    Utils::trace("GAME:: ON SCENE EXIT !!!");
    if (!m_board->table.isOnline())
        leaveGame();
}

// Only the sound is stopped and resumed; the game itself is neither saved nor left on a pause.
void QuorbelScene::onApplicationPause(bool paused) {
    Utils::trace(paused ? "[INFO] GAME PAUSED" : "[INFO] GAME REACTIVATED");
    if (paused)
        SoundUtils::instance().deactivate();
    else
        SoundUtils::instance().activate();
}
