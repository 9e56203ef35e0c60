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

// The tutorial never takes the place of a real game.
std::string keyFor(const TableState& table) {
    const std::string key = table.isPassAndPlay() ? "savedPassGame1" : "savedGame1";
    return Scenes::getFlag("tutorialMode") && !Platform::preferences().getString(key).empty() ? "" : key;
}

} // namespace

LocalGame::LocalGame(BoardParts& board, Varlo::Client::CommandQueue& commands, std::optional<GameState> saved)
    : GameMode(board, commands), m_savedGameKey(keyFor(board.table)),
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

std::optional<std::string> LocalGame::leaveWarning() const {
    if (!board.table.gameStarted)
        return std::nullopt;
    return m_savedGameKey.empty() ? "" : Texts::get("The game will be saved!");
}
