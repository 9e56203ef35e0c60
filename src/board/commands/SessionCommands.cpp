// The roster, the start and the end of a game, and what players say.

#include "board/commands/Routes.h"
#include "engine/Constants.h"
#include "foundation/SoundUtils.h"
#include "foundation/core/Texts.h"
#include "foundation/core/Utils.h"
#include "foundation/dialogs/PopupManager.h"
#include "platform/core/Log.h"
#include "platform/core/Utf8.h"

using namespace FireSocket::Packets;

namespace Varlo::Client {

namespace {

using Player = TableState::Player;

// No two players have the same shop pawn. The own player keeps theirs; among others the first does.
void settlePawn(TableState& table, Player& player) {
    // A pawn without an entry in the price list is dropped before the comparison, so it cannot
    // take a pawn from anybody.
    if (!ModelLocator::pawnsPrices.find(player.pawnID))
        player.pawnID.clear();
    // The new player must not be in table.players yet, or the search could find the player itself.
    // Two empty IDs may match as well, which is harmless: clearing an empty ID changes nothing.
    const auto rival = std::ranges::find(table.players, player.pawnID, &Player::pawnID);
    if (rival != table.players.end())
        (table.isMe(player.playerID) ? **rival : player).pawnID.clear();
}

// Only the first unknown player of a list is shown, the others are traced.
void missing(bool& isShown, const std::string& traced, const std::string& shown) {
    // Every miss is traced; the popup is held back from the second one on, because the exchange
    // sets the flag and returns what it was before. The caller owns the flag and starts it at
    // false for each list.
    Utils::trace(traced);
    if (!std::exchange(isShown, true))
        PopupManager::instance().ShowPopup(shown);
}

// Only ever adds players. Those already at the table keep their object with its money, place and
// team, so the same roster can come again during a game.
void onPlayersInfo(BoardParts& board, const PlayersInfoCmd& roster) {
    Platform::log(Platform::LogType::Info, "Players Info type: " + roster.gameType);
    TableState& table = board.table;
    for (const PlayerInfo& row : roster.playersInfo) {
        // The search runs on the growing list, so an ID that is repeated within one roster is
        // caught as well.
        const bool isKnown = std::ranges::find(table.players, row.id, &Player::playerID) != table.players.end();
        // ID 0 names no player. The size is looked at afresh for every row: once MAX_PLAYERS are
        // seated, the remaining rows are skipped.
        if (isKnown || row.id == 0 || std::ssize(table.players) == Server::MAX_PLAYERS)
            continue;
        // Members not named here keep their defaults until onStart fills in money, colour, place
        // and team. The nickname is made printable once, here, and all later texts use that form.
        // A player without a language gets the one of this client.
        const auto player = std::make_shared<Player>(Player{
            .playerID = row.id,
            .avatar = row.avatar,
            .rank = row.rank,
            .username = Platform::Utf8::printable(row.nickname),
            .gender = row.gender,
            .vip = row.vip,
            .externalID = row.externalID,
            .clientType = row.client,
            .pawnID = row.extras.pawn,
            .diceID = row.extras.dice,
            .language = row.language.empty() ? Texts::lang() : std::string(row.language),
        });
        // The model and the list share one object, so a change to the own player shows in both. A
        // watcher has no player of their own, so nothing is set then.
        if (row.id == table.model.selfPlayerInfo.id && !TableState::isWatch())
            table.model.player = player;
        // Before push_back, as settlePawn compares with those already seated.
        settlePawn(table, *player);
        table.players.push_back(player);
    }
    table.playersInfoReceived = true;
    // A roster that is sent again in the middle of a game starts no new one.
    if (!table.gameStarted)
        board.achievements.gameStarted(table.model.mode, static_cast<int>(table.players.size()));
}

// Works on the teams in table.rules, so the rules must be stored first. It then corrects isTeams
// by what the list really holds.
void formTeams(TableState& table) {
    int firstTeamSize = 0;
    bool isShown = false;
    // Team numbers run from 1 to MAX_TEAMS; a row outside that range leaves the player's team as
    // it was.
    for (const TeamCmd& row : table.rules.teams) {
        const auto player = table.getPlayerByID(row.playerID);
        if (!player) {
            const std::string id = std::to_string(row.playerID);
            missing(isShown, "CAN NOT FIND TEAMPLAYER" + id, "CAN NOT FIND TEAM PLAYER" + id);
        } else if (row.teamID >= 1 && row.teamID <= Server::MAX_TEAMS)
            player->teamID = row.teamID;
        // Adds one for each row of team 1, whether or not its player was found.
        firstTeamSize += row.teamID == 1;
    }
    // The first team speaks for all. Rows for teams 1, 1, 2, 2 give a team game with 2 players in
    // a team; a list without team 1 turns isTeams off and leaves the size at 1, so that it is
    // never 0.
    table.rules.isTeams = firstTeamSize > 0;
    table.numPlayersInTeam = std::max(firstTeamSize, 1);
}

// In the order of play, which is the reverse of `places`; those who are out already come last.
void seatPlayers(BoardParts& board) {
    const std::vector<int>& places = board.table.rules.places;
    // A copy, so that table.players keeps the order of the roster. The players themselves are
    // shared, not copied.
    auto seated = board.table.players;
    // The key is the distance from the end of `places`. With places 3, 1, 2 player 2 gets 0,
    // player 1 gets 1 and player 3 gets 2. Whoever is not listed gets 3, the length, and so comes
    // last; the stable sort keeps such players in roster order.
    std::ranges::stable_sort(seated, {}, [&](const auto& player) {
        return std::find(places.rbegin(), places.rend(), player->playerID) - places.rbegin();
    });
    // The old seats go first, so that a second start does not add to them.
    board.seats.node().destroyChildren();
    for (const auto& player : seated) {
        board.seats.add(*player);
        board.view.pawns.add(*player);
    }
}

// Stores the rules, then fills in the players whom onPlayersInfo has brought, and builds seats and
// pawns last. The roster therefore has to come first: a colour or pawn for a player not yet known
// is reported and lost.
void onStart(BoardParts& board, const StartCmd& start) {
    TableState& table = board.table;
    table.gameStarted = true;
    // Before formTeams, which reads the teams from here and rewrites isTeams.
    table.rules = start;
    if (start.isTeams)
        formTeams(table);
    using Utils::boolText;
    Utils::trace("isFastGame: " + boolText(start.isFastGame) + " isSpeedDice: " + boolText(start.speedDice) +
                 " jailRent: " + boolText(start.jailRent) + " preboughtLands: " + boolText(start.preboughtLands) +
                 " auctionMode: " + boolText(start.auctionMode) + " strategyCards: " + boolText(start.strategyCards) +
                 " capitalWin: " + std::to_string(start.capitalWin) + " rentalWin: " + std::to_string(start.rentalWin));
    // Zero or less means that the command sets no limit, and the model keeps its own.
    if (start.speedMoveAfter > 0)
        table.model.SPEED_MOVE_AFTER_X = start.speedMoveAfter;
    // Without start money the loading screen stays, and the first onUpdateMoney takes it away.
    // With start money it goes at the end of this handler.
    table.isMoneyShown = start.startMoney > 0;
    bool isShown = false;
    // The list of colours also hands out the start money: a player without a row here gets
    // neither.
    for (const PlayerColorCmd& row : start.playerColors) {
        if (const auto player = table.getPlayerByID(row.playerID)) {
            player->money = start.startMoney;
            player->colorID = row.colorID;
        } else {
            const std::string text = "CAN NOT FIND PLAYER" + std::to_string(row.playerID);
            missing(isShown, text, text);
        }
    }
    // A pawn index off the board is ignored, and the player stays on the former place.
    for (const PawnCmd& row : start.pawns) {
        const auto player = table.getPlayerByID(row.playerID);
        if (!player)
            Utils::trace("[ERROR] game start cmd: pawn plr is null " + std::to_string(row.playerID));
        else if (table.checkPlace(row.pawnIndex))
            player->placeIndex = row.pawnIndex;
    }
    // After colours, money, teams and places, because seats and pawns are made from the players as
    // they are now.
    seatPlayers(board);
    board.info.setInfoMenu();
    if (table.isOnline()) {
        board.friends.loadFriends();
        board.friends.loadBlocks();
    }
    SoundUtils::instance().playMusic(SoundUtils::MUSIC);
    if (table.isMoneyShown)
        board.scene.find("LoadingCanvas").hide();
}

// Tells the same event in two places. The status needs a known player, a running game and a text;
// the chat line comes in any case, with X for an unknown player.
void announce(BoardParts& board, int playerID, const std::string& status, const std::string& chatWord) {
    const auto player = board.table.getPlayerByID(playerID);
    if (player && !board.table.gameOver && !status.empty())
        board.SetStatus(player->username + " " + status);
    board.chat.note("System: (" + Utils::getTimeStampString() + "): " + (player ? player->username : "X") + " " +
                    chatWord);
}

void onUserJoined(BoardParts& board, const UserJoinedCmd& joined) {
    announce(board, joined.playerID, Texts::get("entered"), Texts::get("entered"));
}

// The player stays in the table's list, so later commands can still find them.
void onUserLeft(BoardParts& board, const UserLeftCmd& left) {
    const auto player = board.table.getPlayerByID(left.playerID);
    Utils::trace("[INFO] user_left " + std::to_string(left.playerID) + " left because: " +
                 Platform::Utf8::printable(left.reason) + " leftPlr: " + (player ? player->username : ""));
    // The reason is compared as it was sent; the cleaned form is for the trace. A broken
    // connection gets its own wording in the status, while the chat says "left" in both cases.
    const std::string how = left.reason == "socket end" ? Texts::get("was disconnected") : Texts::get("left");
    // The empty status keeps the own leaving out of the status line; the chat still notes it.
    announce(board, left.playerID, board.table.isMe(left.playerID) ? "" : how, Texts::get("left"));
}

// A line is shown when its sender is not blocked, sits at the table and has sent a message that is
// not null. Otherwise it is dropped without a trace.
void onChat(BoardParts& board, const ChatRoomCmd& line) {
    if (board.friends.isBlocked(line.sender))
        return;
    if (const auto sender = board.table.getPlayerByID(line.sender); sender && !line.message.isNull())
        board.chat.say(*sender, line.message);
}

// Everybody hears the sound, but only the sender's own client lowers its coins.
void onJoke(BoardParts& board, const JokeCmd& joke) {
    ModelLocator& model = board.table.model;
    SoundUtils::instance().playSound(joke.soundID);
    // The cost comes off in 64 bits, so the result cannot overflow before `limited` has seen it.
    if (joke.sender == model.selfPlayerInfo.id)
        model.numCoins = Server::limited(std::int64_t(model.numCoins) - joke.cost);
    board.sidePanels.extrasPanel.updateCoins();
}

// The command counts in thousandths of what the clock takes: 45000 arrives as 45.
void onUpdateTimer(BoardParts& board, const UpdateTimer& timer) {
    board.clock.setTimerTime(timer.time / 1000);
}

// Needs currentPlayerID, which onCurrentPlayer sets. If that command has not come, the immunity
// and the jail are not restored either.
void onRestorePlayer(BoardParts& board, const RestorePlayerCmd& restore) {
    const auto player = board.table.getPlayerByID(board.table.currentPlayerID);
    if (!player)
        return Utils::trace("[ERROR] Restore can't set turn - current player cmd was not received");
    board.turn.setTurn(player, Ui::Value(restore.time).toInt());
    // Can only switch the immunity on; a false value leaves the flag as it is.
    if (restore.hasImmunity)
        board.table.me().hasImmunity = true;
    if (!restore.somebodyInJail)
        return;
    // Who it is goes unsaid: anyone on the jail cell may be.
    for (const auto& seat : board.table.players)
        seat->inJail = seat->placeIndex == Server::JAIL_CELL;
    board.view.props.playJailCellDown();
}

// The two lists belong together by index. The loop ends with the shorter one: three IDs with two
// flags restore two players.
void onRestoreImmunities(BoardParts& board, const ImmunityRestoreCmd& restore) {
    for (std::size_t i = 0; i < std::min(restore.playerIDs.size(), restore.hasImmunities.size()); ++i) {
        if (const auto player = board.table.getPlayerByID(restore.playerIDs[i]))
            player->hasImmunity = restore.hasImmunities[i];
    }
}

// May come more than once for a game. The panel is shown each time with the latest result, the
// achievements are counted the first time only.
void onGameOver(BoardParts& board, const GameOverCmd& lastToFirst) {
    Utils::trace("HANDLE GameOver!");
    board.table.currentPlayerID = 0;
    // The exchange marks the game as over and tells whether it already was. From then on
    // `announce` writes no status either.
    const bool isNews = !std::exchange(board.table.gameOver, true);
    board.clearLastTurn();
    board.turn.node().hide();

    // A copy, because the command is const and the order must change.
    GameOverCmd result = lastToFirst;
    // Every column is turned round, so that one index still means one player in all of them and
    // the winner is at 0. An order of 4, 2, 9 with moneys 0, 150, 900 becomes 9, 2, 4 with 900,
    // 150, 0. A new column must be added here too.
    for (auto* column : {&result.gameOverOrder, &result.moneys, &result.worths, &result.doublesrolled,
                         &result.jailvisits, &result.rentspaid, &result.rentsreceived})
        std::ranges::reverse(*column);
    Utils::trace("GameOver Showing panel!");
    board.gameOver.showGameOverPanel(result);
    SoundUtils::instance().playSound(SoundUtils::GAME_OVER);
    if (isNews && result.gameOverOrder.size() >= 2 && board.table.getPlayerByID(result.gameOverOrder[0]))
        Utils::trace("GameOver Showing Achievement!");
    // With fewer than two players in the order nothing is counted. The moneys may be missing, and
    // 0 is used then.
    if (isNews && result.gameOverOrder.size() >= 2)
        board.achievements.gameOver(board.table.isMe(result.gameOverOrder[0]),
                                    result.moneys.empty() ? 0 : result.moneys[0]);
}

// Names on the left, handlers on the right; each handler here has a command class of its own, so
// all go through `to`.
constexpr Route ROUTES[]{
    {Commands::PLAYERS_INFO_RESPONSE, to<onPlayersInfo>},
    {Commands::START_RESPONSE, to<onStart>},
    {Commands::USER_JOINED_RESPONSE, to<onUserJoined>},
    {Commands::USER_LEFT_RESPONSE, to<onUserLeft>},
    {Commands::CHAT_ROOM_MESSAGE, to<onChat>},
    {Commands::JOKE_SOUND, to<onJoke>},
    {Commands::UPDATE_TIMER, to<onUpdateTimer>},
    {Commands::RESTORE_PLAYER_RESPONSE, to<onRestorePlayer>},
    {Commands::RESTORE_IMMUNITIES, to<onRestoreImmunities>},
    {Commands::GAME_OVER_RESPONSE, to<onGameOver>},
};

} // namespace

// The array has static lifetime, so the span stays valid after the call.
std::span<const Route> sessionRoutes() {
    return ROUTES;
}

} // namespace Varlo::Client
