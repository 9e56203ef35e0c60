/*
 * Judges game events against a fixed table of achievements and queues the newly completed ones for
 * the pop-ups. gameStarted must come first: it sets the mode, the robot strength and the start
 * time on which the later checks depend. Event checks go through completeOnce, counters through
 * count, and both end in complete, which stores the result, asks for pending coins to be credited
 * and queues a copy. Progress lives in the preferences, so the table in memory is as fresh as its
 * last load.
 */
#include "meta/achievements/AchievementsManager.h"

#include "engine/SinglePlayerServer.h"
#include "foundation/ModelLocator.h"
#include "foundation/Scenes.h"
#include "foundation/core/Config.h"
#include "meta/coins/Wallet.h"
#include "platform/core/Clock.h"
#include "platform/core/Preferences.h"

#include <algorithm>
#include <set>

using Platform::preferences;

namespace Varlo::server {

namespace {

// Each is 1 from the start of a game until it is won, so a loss or a walk-out breaks the streak at the next start.
constexpr const char* INCOMPLETE_SOLO = "IncompleteSoloGame";
constexpr const char* INCOMPLETE_ONLINE = "IncompleteOnlineGame";
constexpr std::size_t POPUPS_WAITING = 64;

// On Steam the counters stay untouched, streaks are not reset and requestAchievements hands over
// nothing.
bool keepsCounters() {
    return Config::OS != "steam";
}

bool isMine(const Model::CardVO& card) {
    return card.ownerID == ModelLocator::getInstance().selfPlayerInfo.id;
}

std::vector<const Model::LandVO*> myLands(const AchievementsManager::Cards& allCards) {
    std::vector<const Model::LandVO*> lands;
    for (const auto& card : allCards) {
        if (const auto* land = dynamic_cast<const Model::LandVO*>(card.get()); land && isMine(*land))
            lands.push_back(land);
    }
    return lands;
}

// Three lands make a group in any color. Two are enough for the colors in PAIRS, and on the
// BigBoard for others except grey, where a single land is the whole group.
bool isWholeGroup(const std::string& color, int numLands) {
    static const std::set<std::string> PAIRS{"darkblue", "red", "black", "white", "litegreen", "purple"};
    if (numLands == 2)
        return PAIRS.contains(color) || (color != "grey" && ModelLocator::getInstance().gameType.get() == "BigBoard");
    return numLands == 3 || (numLands == 1 && color == "grey");
}

int getNumNeighbourhoods(const AchievementsManager::Cards& allCards) {
    std::map<std::string, int> landsByColor;
    for (const Model::LandVO* land : myLands(allCards))
        ++landsByColor[land->colorID];
    int groups = 0;
    // Colors that the catalog does not know are left out; a whole group adds 1 through the bool.
    for (const auto& [color, numLands] : landsByColor)
        groups += Catalog::colors.contains(color) && isWholeGroup(color, numLands);
    return groups;
}

} // namespace

// clang-format off
AchievementsManager::AchievementsManager() : allAchievements{
    // id                               xp   target
    {"win_online_game",                100},
    {"rent_500",                       100},
    {"rent_1400",                      200},
    {"win_4people_online_game",        200},
    {"get_all_stations_online",        300},
    {"gotojail_5_times_in_game",       300},
    {"save_80_percent_in_auction",     250},
    {"win_1_solo_vs_3_hard_robots",    200},
    {"win_10_solo_vs_3_hard_robots",   400,  10},
    {"win_30_solo_games",              500,  30},
    {"win_3_online_inarow",            500,   3},
    {"win_10_online_inarow",          3500,  10},
    {"win_3_solo_inarow",              300,   3},
    {"win_10_solo_inarow",            1000,  10},
    {"win_20_online_games",            500,  20},
    {"win_50_online_games",           1400,  50},
    {"win_100_online_games",          3500, 100},
    {"quorbel_2_colors",               250},
    {"quorbel_3_colors",               300},
    {"quorbel_4_colors",               500},
    {"quorbel_5_colors",               900},
    {"quorbel_6_colors",              1500},
    {"quorbel_7_colors",              2500},
    {"quorbel_8_colors",              3500},
    {"build_20_houses",                250},
    {"build_25_houses",                500},
    {"build_5_hotels",                 250},
    {"build_7_hotels",                1000},
    {"win_4players_solo_in_20_min",    400},
    {"win_4players_online_in_20_min",  700},
    {"win_4players_online_in_10_min", 3000},
    {"win_online_over_10000_dollar",  1200},
} {}
// clang-format on

AchievementsManager& AchievementsManager::getInstance() {
    static AchievementsManager instance;
    return instance;
}

bool AchievementsManager::isCounted() const {
    return (mode == ModelLocator::SINGLE_PLAYER || mode == ModelLocator::MULTIPLAYER) &&
           !ModelLocator::getInstance().isTournament;
}

// Guards the checks made during play. Online games pass whatever the robots are, solo games need
// hard ones.
bool AchievementsManager::eventsCount() const {
    return isCounted() && (mode == ModelLocator::MULTIPLAYER || isHardRobots);
}

void AchievementsManager::gameStarted(const std::string& gameMode, int players) {
    // The mode is set before the check because isCounted reads it. If the game does not count, the
    // fields below keep the last game's values, and the same guard stops the later checks from
    // using them.
    mode = Scenes::getFlag("isWatch") ? "" : gameMode;
    if (!isCounted())
        return;
    numPlayers = players;
    timeStarted = Platform::clock().date();
    // Taken once here, so the robots' levels must be in place before this call. An empty list
    // gives true.
    isHardRobots = std::ranges::all_of(Server::SinglePlayerServer::robotLevels,
                                       [](int level) { return level == Server::HARD_ROBOT; });
    m_jailVisits = 0;
    if (mode == ModelLocator::SINGLE_PLAYER)
        openStreak(INCOMPLETE_SOLO, {"win_3_solo_inarow", "win_10_solo_inarow"});
    else
        openStreak(INCOMPLETE_ONLINE, {"win_3_online_inarow", "win_10_online_inarow"});
}

void AchievementsManager::openStreak(const char* incompleteKey, std::initializer_list<const char*> streaks) {
    // A 1 found here means that the last started game was not won. Start, win, start leaves the
    // streak alone, because the win stored 0; start, quit, start finds the 1 and sets the streak
    // counters to 0.
    if (preferences().getInt(incompleteKey) == 1 && keepsCounters()) {
        for (const char* streak : streaks)
            preferences().setInt(streak, 0);
    }
    preferences().setInt(incompleteKey, 1);
    preferences().flush();
}

void AchievementsManager::gameOver(bool iWinner, int winnerMoney) {
    if (!isCounted() || !iWinner)
        return;
    checkTimedWin();
    if (mode == ModelLocator::MULTIPLAYER)
        wonOnline(winnerMoney);
    else if (isHardRobots)
        wonSolo();
    preferences().flush();
}

// These bring their experience every time. A clock that was set back proves no speed.
void AchievementsManager::checkTimedWin() {
    // Floor keeps a game of 10 minutes 59 seconds at 10. It also turns a clock set back by 30
    // seconds into -1, which is rejected below, where plain truncation would give 0 and pass.
    const auto minutes = std::chrono::floor<std::chrono::minutes>(Platform::clock().date() - timeStarted).count();
    if (numPlayers != 4 || minutes < 0 || minutes > 20)
        return;
    if (mode == ModelLocator::SINGLE_PLAYER)
        complete("win_4players_solo_in_20_min");
    else
        complete(minutes <= 10 ? "win_4players_online_in_10_min" : "win_4players_online_in_20_min");
}

void AchievementsManager::wonOnline(int winnerMoney) {
    if (keepsCounters())
        completeOnce("win_online_game");
    count({"win_20_online_games", "win_50_online_games", "win_100_online_games"});
    if (numPlayers == 4)
        completeOnce("win_4people_online_game");
    if (winnerMoney >= 10000)
        completeOnce("win_online_over_10000_dollar");
    // Clears the mark that gameStarted set; without this the next start would wipe the streaks
    // counted on the next line.
    preferences().setInt(INCOMPLETE_ONLINE, 0);
    count({"win_3_online_inarow", "win_10_online_inarow"});
}

void AchievementsManager::wonSolo() {
    if (numPlayers == 4)
        completeOnce("win_1_solo_vs_3_hard_robots");
    preferences().setInt(INCOMPLETE_SOLO, 0);
    count({"win_10_solo_vs_3_hard_robots", "win_30_solo_games", "win_3_solo_inarow", "win_10_solo_inarow"});
}

void AchievementsManager::gotoJail() {
    // The visit is added only if the game counts, since && stops before the increment otherwise.
    // Later visits reach completeOnce too, which refuses a repeat.
    if (eventsCount() && ++m_jailVisits >= 5)
        completeOnce("gotojail_5_times_in_game");
}

void AchievementsManager::rentReceived(int rent) {
    // A rent of 1500 completes rent_1400 the first time and stops here. The next such rent finds
    // that one done, falls through and completes rent_500.
    if (!eventsCount() || (rent >= 1400 && completeOnce("rent_1400")))
        return;
    if (rent >= 500)
        completeOnce("rent_500");
}

void AchievementsManager::checkCheapAuctionLand(const Model::CardVO& card, int purchasedPrice) {
    // The list price is taken as twice the mortgage. With a mortgage of 100 it is 200, so a
    // purchase for 40 counts and one for 41 does not. A price of 0 is excluded.
    const double listPrice = 2.0 * card.mortage;
    if (eventsCount() && purchasedPrice > 0 && purchasedPrice <= listPrice / 5)
        completeOnce("save_80_percent_in_auction");
}

void AchievementsManager::checkStations(const Cards& allCards) {
    // Looks for a station that someone else or nobody owns. A list without stations passes as
    // well, so the cards of the whole board must be given, not just the player's own.
    const auto isMissing = [](const auto& card) { return card->type == "station" && !isMine(*card); };
    if (eventsCount() && std::ranges::none_of(allCards, isMissing))
        completeOnce("get_all_stations_online");
}

void AchievementsManager::checkColorQuorbel(const Cards& allCards) {
    const int groups = getNumNeighbourhoods(allCards);
    // The bounds match the ids in the table; a number outside them would build an id that
    // getAchievementByID cannot find. The exact number counts, so three groups do not bring the
    // award for two.
    if (eventsCount() && groups >= 2 && groups <= 8)
        completeOnce("quorbel_" + std::to_string(groups) + "_colors");
}

void AchievementsManager::checkHousesHotels(const Cards& allCards) {
    if (!eventsCount())
        return;
    // Wide enough that adding up many int counts cannot overflow.
    std::int64_t houses = 0;
    int hotels = 0;
    for (const Model::LandVO* land : myLands(allCards)) {
        houses += std::max(0, land->numHouses);
        hotels += land->hasHotel;
    }
    const std::pair<bool, const char*> bestFirst[]{
        {hotels >= 7, "build_7_hotels"},
        {hotels >= 5, "build_5_hotels"},
        {houses >= 25, "build_25_houses"},
        {houses >= 20, "build_20_houses"},
    };
    // Gives at most one award per call, the best that is still open. With 7 hotels the first call
    // completes build_7_hotels and the next one build_5_hotels.
    for (const auto& [reached, id] : bestFirst) {
        if (reached && completeOnce(id))
            return;
    }
}

void AchievementsManager::requestAchievements(const std::function<void(const std::vector<Achievement>&)>& onComplete) {
    if (!keepsCounters())
        return;
    refreshNumCompletedAchievements();
    onComplete(allAchievements);
}

void AchievementsManager::refreshNumCompletedAchievements() {
    // Both totals restart from zero, so repeated calls do not add up.
    numCompletedAchievements = 0;
    totalXP = 0;
    for (Achievement& achievement : allAchievements) {
        achievement.load();
        if (achievement.isCompleted()) {
            ++numCompletedAchievements;
            totalXP += achievement.xp;
        }
    }
}

bool AchievementsManager::tryGiveCoins() {
    return Wallet::creditPendingCoins();
}

Achievement& AchievementsManager::getAchievementByID(std::string_view id) {
    const auto found = std::ranges::find(allAchievements, id, &Achievement::id);
    // For an unknown id the index equals the size, and at() throws instead of handing out a bad
    // reference.
    return allAchievements.at(static_cast<std::size_t>(found - allAchievements.begin()));
}

void AchievementsManager::complete(std::string_view id) {
    Achievement& achievement = getAchievementByID(id);
    // Must run before tryGiveCoins, because it puts the bonus among the pending coins. It also
    // sets coinsGive, which the queued copy carries to the pop-up.
    achievement.complete();
    tryGiveCoins();
    // Timed wins repeat, and only the pop-ups drain the queue.
    if (achievementsToShow.size() >= POPUPS_WAITING)
        achievementsToShow.pop_front();
    achievementsToShow.push_back(achievement);
}

bool AchievementsManager::completeOnce(std::string_view id) {
    Achievement& achievement = getAchievementByID(id);
    // The state in memory may be older than the preferences, so it is loaded before the decision.
    achievement.load();
    if (achievement.isCompleted())
        return false;
    complete(id);
    return true;
}

void AchievementsManager::count(std::initializer_list<const char*> counters) {
    for (const char* id : counters) {
        // count() gives true the first time a target is reached, so a counter that goes on growing
        // is not completed again.
        if (keepsCounters() && getAchievementByID(id).count())
            complete(id);
    }
}

} // namespace Varlo::server
