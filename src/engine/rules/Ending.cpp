/*
 * Takes players out of the game and ends it with a ranking. giveUp and handleSuicide bankrupt the
 * current player through bancrutPlayer and let endIfDecided see whether that settles the game,
 * while the two target checks rank the players by a score without a bankruptcy. Each path adds to
 * m_gameOverOrder, and a game that ends goes through sendGameOver, which turns that order into the
 * final statistics.
 */
#include "engine/rules/Ending.h"

#include "engine/rules/Game.h"

#include <ctime>
#include <iomanip>
#include <sstream>

namespace Varlo::Server {

namespace {

using Date = std::chrono::system_clock;

// The Z marks UTC, which is why gmtime_r and timegm are used and not their local time
// counterparts.
constexpr const char* DATE_FORMAT = "%Y-%m-%dT%H:%M:%SZ";

std::string dateText(Date::time_point date) {
    const std::time_t seconds = Date::to_time_t(date);
    std::tm fields{};
    return (std::ostringstream() << std::put_time(gmtime_r(&seconds, &fields), DATE_FORMAT)).str();
}

/// `now` for a text that is not a date in the past.
Date::time_point parseDate(const std::string& text, Date::time_point now) {
    std::tm fields{};
    std::istringstream stream(text);
    // A text that cannot be read gives 0, which the next line turns into `now`, as it does a date
    // before 1970.
    const std::time_t seconds = stream >> std::get_time(&fields, DATE_FORMAT) ? timegm(&fields) : 0;
    return seconds > 0 && seconds < Date::to_time_t(now) ? Date::from_time_t(seconds) : now;
}

} // namespace

Ending::Ending(Game& game) : Rule(game), m_startTime(game.clock.date()) {}

// A bankrupt player leaves play before it enters the order. An id that is in the order and still
// in play was therefore put there by the final ranking.
bool Ending::isDecided() const {
    return std::ranges::any_of(m_gameOverOrder, [this](int id) { return game.turn.isInPlay(id); });
}

void Ending::giveUp() {
    log("#handleComplete BANKRUPTING", currentID());
    bancrutPlayer();
    // Both tests run after the loser has left the turn order, so they see just the players who
    // remain.
    endIfDecided(isOneSideLeft() || isTeamHeadCountReached());
}

void Ending::handleSuicide() {
    // The successor is looked up while the loser still has its place in the turn order;
    // bancrutPlayer takes that place away.
    const int nextPlayerID = game.turn.getNextPlayer();
    game.roster.setMoney(currentID(), 0);
    game.broadcasts.sendPlayersMoney(0);
    bancrutPlayer();
    endIfDecided(isOneSideLeft());
    // If the game was decided, sendGameOver has closed the prompt, and no further turn may begin.
    if (game.prompt.isRunning())
        game.turn.proceedNext(0, nextPlayerID);
}

// A team loses all its properties with any one of its members.
void Ending::bancrutPlayer() {
    const int loserID = currentID();
    game.turn.remove(loserID);
    m_gameOverOrder.push_back(loserID);
    // This relies on the current player staying the same after its removal from the turn order.
    PlrData& loser = current();
    // The worth has to be noted before the properties go back to the bank, after which they no
    // longer count for the loser.
    loser.netWorthStats = game.estate.netWorthOf(loserID);
    loser.bancrpted = true;
    // Its team would otherwise collect no rent for the rest of the game.
    loser.jailNumTurnsSkip = 0;
    // The cells are gathered before the loop, because returnToBank changes the ownership by which
    // they were found.
    for (const int cell : cellsOf(game.estate.getPlayerProperties(loserID))) {
        game.estate.returnToBank(cell);
        game.auction.forgetBid(cell);
    }
    game.broadcasts.sendPlayersProperties(0);
    sendToAll(Commands::PLAYER_BANKRUPCY_RESPONSE, PlayerBankrupcyCmd(loserID));
}

bool Ending::isOneSideLeft() const {
    const std::vector<int>& left = game.turn.places();
    // With nobody left the test is true and front() is not reached.
    return std::ranges::all_of(left, [&](int id) { return game.roster.isSameTeam(id, left.front()); });
}

// A team game ends when as many are left as make a team, whichever teams they are in.
bool Ending::isTeamHeadCountReached() const {
    return game.rules.isTeams && std::ssize(game.turn.places()) == game.roster.teamSize();
}

void Ending::endIfDecided(bool hasWinner) {
    // The current player is the one who has just gone out. If that is the device's own player, the
    // game ends even with several opponents left, and they are ranked by money. In a game where
    // the device is passed around it goes on.
    const bool isDeviceOwnerOut = currentID() == SinglePlayerServer::PLAYER_ID && !game.options.isPassToPlayer;
    if (hasWinner) {
        const std::vector<int> winnerLast = Utils::shift(game.turn.places());
        m_gameOverOrder.insert(m_gameOverOrder.end(), winnerLast.begin(), winnerLast.end());
    } else if (isDeviceOwnerOut) {
        rankRemainingBy(&PlrData::money);
    } else {
        return;
    }
    sendGameOver(0, false, false);
}

bool Ending::capitalWinCheck() {
    return targetCheck(game.rules.capitalWin, &PlrData::money, true);
}

bool Ending::rentalWinCheck() {
    return targetCheck(game.rules.rentalWin, &PlrData::rentsReceivedStats, false);
}

bool Ending::targetCheck(int target, int PlrData::*score, bool isCapitalWin) {
    const auto hasReachedIt = [&](const ServerPlayer& player) { return player.customData.*score >= target; };
    // A target of 0 or less switches this way of winning off.
    if (target <= 0 || std::ranges::none_of(game.roster, hasReachedIt))
        return false;
    rankRemainingBy(score);
    sendGameOver(TARGET_WIN_DELAY, isCapitalWin, !isCapitalWin);
    return true;
}

// Sorts upwards, so the best score comes last, in the winner's place. Scores of 300, 900 and 300
// in seats A, B and C give A, C, B: equal scores keep the order of the roster.
void Ending::rankRemainingBy(int PlrData::*score) {
    std::vector<int> remaining;
    for (const ServerPlayer& player : game.roster)
        if (!contains(m_gameOverOrder, player.id))
            remaining.push_back(player.id);
    std::ranges::stable_sort(remaining, {}, [&](int id) { return data(id).*score; });
    m_gameOverOrder.insert(m_gameOverOrder.end(), remaining.begin(), remaining.end());
}

void Ending::sendGameOver(int timeout, bool isCapitalWin, bool isRentalWin) {
    game.prompt.close();
    GameOverCmd result;
    result.gameOverOrder = m_gameOverOrder;
    // The lists run parallel: the same index in each of them belongs to the same player.
    for (const int id : m_gameOverOrder) {
        const PlrData& player = data(id);
        result.moneys.push_back(player.money);
        // A bankrupt player's lands are back with the bank, so its worth comes from the figure
        // noted when it went out.
        result.worths.push_back(game.estate.netWorthOf(id) + player.netWorthStats);
        result.doublesrolled.push_back(player.numDoublesRolledStats);
        result.jailvisits.push_back(player.numJailVisitsStats);
        result.rentspaid.push_back(player.rentsPaidStats);
        result.rentsreceived.push_back(player.rentsReceivedStats);
    }
    const auto playTime = std::chrono::duration_cast<std::chrono::seconds>(game.clock.date() - m_startTime);
    // A clock that was set back since the start would give a negative time; 0 is sent then.
    result.playTimeSecs = std::max(limited(playTime.count()), 0);
    result.isCapitalWin = isCapitalWin;
    result.isRentalWin = isRentalWin;
    sendToAll(Commands::GAME_OVER_RESPONSE, std::move(result), timeout);
}

void Ending::save(GameState& state) const {
    state.gameOverOrder = m_gameOverOrder;
    state.startTime = dateText(m_startTime);
}

void Ending::restore(const GameState& state) {
    m_gameOverOrder = state.gameOverOrder;
    // If the saved start cannot be used, the play time counts from this restore.
    m_startTime = parseDate(state.startTime, game.clock.date());
}

} // namespace Varlo::Server
