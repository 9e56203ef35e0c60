#include "board/modes/LocalGame.h"

#include "foundation/Scenes.h"
#include "foundation/core/Texts.h"
#include "foundation/core/Utils.h"
#include "platform/core/Preferences.h"

using namespace Varlo::Server;

namespace {

// The board is drawn once before the game begins.
constexpr double START_DELAY = 1;

// The engine reads the names and levels of its seats as it is made.
GameOptions prepare(const TableState& table) {
    GameOptions options = optionsFromParameters();
    options.isPassToPlayer = table.isPassAndPlay();
    options.numRobots = Utils::parseInt(Scenes::getParam("ptpAddRobots"));
    options.tutorialMode = Scenes::getFlag("tutorialMode");
    options.firstPlayerID = options.tutorialMode ? Tutorial::firstPlayerID : 0;

    const std::string levels = Scenes::getParam("robotLevels");
    SinglePlayerServer::robotLevels =
        levels.empty() ? std::vector<int>() : Utils::toIntArray(Utils::split(levels, "|"));
    SinglePlayerServer::soloPlayerName = Scenes::getParam("playerName");
    return options;
}

// The tutorial is never saved: resumed, it would go on without its guide, in place of a real game.
std::string keyFor(const TableState& table) {
    if (Scenes::getFlag("tutorialMode"))
        return "";
    return table.isPassAndPlay() ? "savedPassGame1" : "savedGame1";
}

} // namespace

LocalGame::LocalGame(BoardParts& board, Varlo::Client::CommandQueue& commands, std::optional<GameState> saved)
    : GameMode(board, commands), m_savedGameKey(keyFor(board.table)), m_isResumed(saved.has_value()),
      _singlePlayerController(
          prepare(board.table),
          {.sendManager = commands, .passClientHandler = [&commands](int playerID) { commands.passTo(playerID); }}) {
    board.table.model.selfPlayerInfo.id = SinglePlayerServer::PLAYER_ID;
    if (board.table.isPassAndPlay())
        _singlePlayerController.setPlayerPawns(board.table.model.selectedPawnsPNP);
    after(START_DELAY, [this, saved = std::move(saved)] {
        if (saved)
            _singlePlayerController.restoreGame(*saved);
        else
            _singlePlayerController.startGame();
    });
}

// For the person who holds the device, even while the engine is asking a robot.
void LocalGame::sendGame(std::string_view cmdName, const Request* request) {
    _singlePlayerController.handleCommand(board.table.model.selfPlayerInfo.id, cmdName, request);
}

// Before its start a new game has nothing to save, and a resumed one keeps its save as it is. A decided game is not
// saved, though its table may not have shown yet. Nothing is written over settings that could not be read.
std::optional<std::string> LocalGame::leaveWarning() const {
    const bool isKept =
        !m_savedGameKey.empty() && (board.table.gameStarted || m_isResumed) && !_singlePlayerController.isDecided();
    if (!isKept)
        return "";
    const auto& unread = Platform::preferences().unread();
    return unread && !unread->setAside ? Texts::get("The game will not be saved: its settings could not be read.")
                                       : Texts::get("The game will be saved!");
}
