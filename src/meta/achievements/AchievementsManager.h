#pragma once

#include "meta/achievements/Achievement.h"
#include "protocol/model/CardVO.h"

#include <chrono>
#include <deque>
#include <functional>

namespace Varlo::server {

/// Turns the events of a game into achievements. Online games count, and solo games in which every robot is hard;
/// tournaments, watched games and games among people on one device or network do not. Main thread only.
class AchievementsManager {
public:
    using Cards = std::vector<std::shared_ptr<Model::CardVO>>;

    static AchievementsManager& getInstance();

    void gameStarted(const std::string& gameMode, int players);
    void gameOver(bool iWinner, int winnerMoney);

    // Call these three only for what happens to the local player.
    void gotoJail();
    void rentReceived(int rent);
    void checkCheapAuctionLand(const Model::CardVO& card, int purchasedPrice);

    void checkStations(const Cards& allCards);
    void checkColorQuorbel(const Cards& allCards);
    void checkHousesHotels(const Cards& allCards);

    /// Hands over the table with its progress, unless the build's store keeps the achievements itself.
    void requestAchievements(const std::function<void(const std::vector<Achievement>&)>& onComplete);
    /// Loads the progress and brings the two totals up to date.
    void refreshNumCompletedAchievements();
    int numTotalAchievements() const { return static_cast<int>(allAchievements.size()); }
    /// Asks the web service to credit the coins earned on this device. False when there are none, or no account.
    static bool tryGiveCoins();

    int numCompletedAchievements = 0;
    int totalXP = 0;
    /// Completed and not yet shown, oldest first.
    std::deque<Achievement> achievementsToShow;

private:
    AchievementsManager();

    bool isCounted() const;
    bool eventsCount() const;
    void openStreak(const char* incompleteKey, std::initializer_list<const char*> streaks);
    void checkTimedWin();
    void wonOnline(int winnerMoney);
    void wonSolo();

    Achievement& getAchievementByID(std::string_view id);
    void complete(std::string_view id);
    /// False when it was done already.
    bool completeOnce(std::string_view id);
    void count(std::initializer_list<const char*> counters);

    std::vector<Achievement> allAchievements;
    /// Empty while the player only watches.
    std::string mode;
    int numPlayers = 2;
    std::chrono::system_clock::time_point timeStarted;
    bool isHardRobots = true;
    int m_jailVisits = 0;
};

} // namespace Varlo::server
