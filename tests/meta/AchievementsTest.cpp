/*
 * Game events are fed to the shared achievements manager, and the tests check what it queues in
 * achievementsToShow, what it stores in preferences, what the panels show and which coins reach
 * the fake web server. A typical test starts a game with gameStarted, reports events or ends the
 * game with gameOver, then empties the queue through takeEarned. Progress lives in preferences and
 * outlasts a single game, so forgetProgress wipes it where cases must not affect one another. The
 * later tests follow experience into bonus coins, and those coins to an account.
 */
#include "engine/SinglePlayerServer.h"
#include "foundation/core/Texts.h"
#include "meta/MetaTest.h"
#include "meta/achievements/AchievementPopups.h"
#include "meta/achievements/AchievementsManager.h"
#include "platform/ui/Resources.h"

using namespace testing;
using namespace Varlo::Model;
using Varlo::server::Achievement;
using Varlo::server::AchievementsManager;
using Varlo::Server::SinglePlayerServer;

namespace {

using Cards = AchievementsManager::Cards;
using IDs = std::vector<std::string>;

constexpr int ME = 9;
constexpr int RIVAL = 2;
constexpr const char* SOLO = ModelLocator::SINGLE_PLAYER;
constexpr const char* ONLINE = ModelLocator::MULTIPLAYER;

// Houses and hotel are set independently, so a land may carry four houses and a hotel at once,
// which the housing rows rely on.
Cards lands(const IDs& colors, int houses = 0, bool hotel = false, int owner = ME) {
    Cards cards;
    for (const std::string& color : colors) {
        const auto land = std::make_shared<LandVO>("land1", "", 50, color, std::vector<int>(), 50, 50, false);
        land->ownerID = owner;
        land->numHouses = houses;
        land->hasHotel = hotel;
        cards.push_back(land);
    }
    return cards;
}

Cards stations(std::initializer_list<int> owners) {
    // The list opens with a rival's plain land, so the station check must cope with a card that is
    // not a station.
    Cards cards = lands({"red"}, 0, false, RIVAL);
    for (const int owner : owners)
        cards.emplace_back(std::make_shared<StationVO>("land5", "", 100, false))->ownerID = owner;
    return cards;
}

class Achievements : public MetaTest {
protected:
    void SetUp() override {
        logIn(0);
        // This is static state, and OnlySomeGamesCount changes it, so it is set again before every
        // test. With three robots at 2, a four-player solo win can earn
        // win_1_solo_vs_3_hard_robots.
        SinglePlayerServer::robotLevels = {2, 2, 2};
        start();
    }

    IDs takeEarned() {
        IDs ids;
        // The exchange leaves an empty queue behind, so a second call returns only what was earned
        // since the first. Order is kept, and the expected lists depend on it.
        for (const Achievement& achievement : std::exchange(manager.achievementsToShow, {}))
            ids.push_back(achievement.id);
        return ids;
    }

    void forgetProgress() {
        // Two keys are removed per achievement, the progress under its id and the completed mark.
        // The queue, the experience and the pending coins are left alone. Callers count on the
        // callback having run by the time this returns.
        manager.requestAchievements([this](const std::vector<Achievement>& all) {
            for (const Achievement& achievement : all) {
                preferences.remove(achievement.id);
                preferences.remove(achievement.id + "_completed");
            }
        });
    }

    void win(const char* mode, int players = 2, int minutes = 30, int money = 100) {
        manager.gameStarted(mode, players);
        // The extra 59 seconds test that minutes are rounded down: 10 becomes 10:59 and still
        // earns the 10-minute win, while 11 becomes 11:59 and earns only the 20-minute one. The
        // default of 30 stays clear of both limits.
        clock.advance(std::chrono::minutes(minutes) + std::chrono::seconds(59));
        manager.gameOver(true, money);
    }

    void repeat(int times, const std::function<void()>& action) {
        while (times-- > 0)
            action();
    }

    AchievementsManager& manager = AchievementsManager::getInstance();
    // A price of 40 is a fifth of 200 and earns the 80 percent saving; 41 just misses it, and 0
    // earns nothing.
    const StationVO worth200{"land5", "", 100, false};
};

// One rent or building call yields at most one achievement, the highest not yet earned. Three
// rents of 1400 therefore give rent_1400, then rent_500, then nothing, and five calls with seven
// hotels give four results. Timed wins are the exception to earning once: two 10-minute online
// wins queue that one twice. A game of a day and five minutes, or one whose clock went back two
// hours, must not pass as a quick win.
TEST_F(Achievements, EventsOfAGameEarnThem) {
    auto& m = manager;
    // Four visits, a new game and four more earn nothing, because gameStarted resets the count;
    // five within one game do.
    const auto jail = [&](int times) { repeat(times, [&] { m.gotoJail(); }); };
    // Eight complete colours, with pink left out. A group needs its exact number of lands: three
    // pinks complete theirs, but four do not, and two blues fall short of three.
    const IDs allGroups{"red",   "red",    "darkblue", "darkblue",  "grey",      "black", "black", "white",
                        "white", "purple", "purple",   "litegreen", "litegreen", "blue",  "blue",  "blue"};
    // clang-format off
    const std::vector<std::pair<std::function<void()>, IDs>> cases{
        {[&] { m.rentReceived(499); },                                    {}},
        {[&] { m.rentReceived(500); m.rentReceived(1399); },              {"rent_500"}},
        {[&] { repeat(3, [&] { m.rentReceived(1400); }); },               {"rent_1400", "rent_500"}},
        {[&] { jail(4); m.gameStarted(ONLINE, 2); jail(4); },             {}},
        {[&] { jail(5); },                                                {"gotojail_5_times_in_game"}},
        {[&] { m.checkCheapAuctionLand(worth200, 41); m.checkCheapAuctionLand(worth200, 0); }, {}},
        {[&] { m.checkCheapAuctionLand(worth200, 40); },                  {"save_80_percent_in_auction"}},
        {[&] { m.checkStations(stations({ME, ME, ME, 0})); },             {}},
        {[&] { m.checkStations(stations({ME, ME, ME, ME})); },            {"get_all_stations_online"}},
        {[&] { m.checkColorQuorbel(lands({"red", "red", "blue", "blue"})); },          {}},
        {[&] { m.checkColorQuorbel(lands({"grey", "pink", "pink", "pink", "pink"})); }, {}},
        {[&] { m.checkColorQuorbel(lands(allGroups, 0, false, RIVAL)); }, {}},
        {[&] { m.checkColorQuorbel(lands({"grey", "pink", "pink", "pink"})); },        {"quorbel_2_colors"}},
        {[&] { m.checkColorQuorbel(lands(allGroups)); },                  {"quorbel_8_colors"}},
        {[&] { m.checkHousesHotels(lands(IDs(19, "red"), 1)); m.checkHousesHotels(lands(IDs(4, "red"), 0, true)); }, {}},
        {[&] { m.checkHousesHotels(lands(IDs(5, "red"), 4)); },           {"build_20_houses"}},
        {[&] { m.checkHousesHotels(lands(IDs(5, "red"), 4, true)); },     {"build_5_hotels"}},
        {[&] { repeat(5, [&] { m.checkHousesHotels(lands(IDs(7, "red"), 4, true)); }); },
                                            {"build_7_hotels", "build_5_hotels", "build_25_houses", "build_20_houses"}},
        {[&] { m.gameOver(false, 20000); },                               {}},
        {[&] { win(ONLINE, 3, 5, 9999); },                                {"win_online_game"}},
        {[&] { win(ONLINE, 2, 30, 10000); },                              {"win_online_game", "win_online_over_10000_dollar"}},
        {[&] { win(ONLINE, 4, 10); win(ONLINE, 4, 10); },
              {"win_4players_online_in_10_min", "win_online_game", "win_4people_online_game", "win_4players_online_in_10_min"}},
        {[&] { win(ONLINE, 4, 11); },       {"win_4players_online_in_20_min", "win_online_game", "win_4people_online_game"}},
        {[&] { win(SOLO, 4, 20); },         {"win_4players_solo_in_20_min", "win_1_solo_vs_3_hard_robots"}},
        {[&] { win(SOLO, 4, 21); win(SOLO, 4, 24 * 60 + 5); },            {"win_1_solo_vs_3_hard_robots"}},
        {[&] { m.gameStarted(SOLO, 4); clock.setDate(clock.date() - std::chrono::hours(2)); m.gameOver(true, 0); },
                                                                          {"win_1_solo_vs_3_hard_robots"}},
        {[&] { repeat(31, [&] { win(SOLO); }); },
              {"win_3_solo_inarow", "win_10_solo_vs_3_hard_robots", "win_10_solo_inarow", "win_30_solo_games"}},
        {[&] { repeat(101, [&] { win(ONLINE); }); },
              {"win_online_game", "win_3_online_inarow", "win_10_online_inarow", "win_20_online_games",
               "win_50_online_games", "win_100_online_games"}},
    };
    // clang-format on
    for (int row = 0; const auto& [events, earned] : cases) {
        // Without this, an achievement earned in one row could not be earned again in the next, as
        // with rent_500. Starting a game then clears the per-game counts before the events run.
        forgetProgress();
        m.gameStarted(ONLINE, 2);
        events();
        EXPECT_EQ(takeEarned(), earned) << "row " << row;
        ++row;
    }
}

TEST_F(Achievements, OnlySomeGamesCount) {
    const auto earnedIn = [this](const char* mode) {
        forgetProgress();
        manager.gameStarted(mode, 4);
        manager.rentReceived(500);
        manager.gameOver(true, 0);
        return takeEarned();
    };
    EXPECT_THAT(earnedIn(SOLO), Contains("rent_500"));
    EXPECT_THAT(earnedIn(ModelLocator::PASS_TO_PLAYER), IsEmpty());
    EXPECT_THAT(earnedIn(ModelLocator::WIFI), IsEmpty());
    // One weaker robot is enough to stop rent_500 and the hard-robot win from counting in solo
    // play, yet the timed win remains. Online games ignore these levels.
    SinglePlayerServer::robotLevels = {2, 1, 2};
    EXPECT_THAT(earnedIn(SOLO), ElementsAre("win_4players_solo_in_20_min"));
    EXPECT_THAT(earnedIn(ONLINE), Contains("rent_500"));
    // Set last, since it stays on for the rest of the test.
    model.isTournament = true;
    EXPECT_THAT(earnedIn(ONLINE), IsEmpty());
}

TEST_F(Achievements, ALossBreaksAStreakButWatchingDoesNot) {
    repeat(2, [this] { win(ONLINE); });
    open("InitScene", {{"isWatch", "true"}});
    // This game is started while watching and never finished. The next win still completes three
    // in a row, so it neither adds to nor ends the streak.
    manager.gameStarted(ONLINE, 4);
    open("InitScene");
    win(ONLINE);
    EXPECT_THAT(takeEarned(), ElementsAre("win_online_game", "win_3_online_inarow"));

    manager.gameStarted(ONLINE, 2);
    manager.gameOver(false, 0);
    win(ONLINE);
    click("AchievementsButton");
    EXPECT_EQ(find("win_3_online_inarow/IconImage").get("picture").toString(),
              "Images/Achievements/win_3_online_inarow");
    // After the loss the streak is back to one win, 1 of 10, while the total keeps counting across
    // it: four wins of 20 make 20%.
    EXPECT_EQ(find("win_10_online_inarow/PercentText").text(), "10%");
    EXPECT_EQ(find("win_20_online_games/PercentText").text(), "20%");
    EXPECT_EQ(find("TotalProgressText").text(), "Completed 2/32");
    EXPECT_EQ(find("XPTotalProgressText").text(), "XP 600");

    // These bring the streak to three again, but win_3_online_inarow is already completed and is
    // not queued twice.
    repeat(2, [this] { win(ONLINE); });
    EXPECT_THAT(takeEarned(), IsEmpty());
}

TEST_F(Achievements, ExperienceBringsEachBonusOnce) {
    // Experience before 3000 more, and the coins that brings. The bonuses that were leapt over follow.
    const std::pair<int, int> steps[]{{-2001, 0}, {2000, 20},   {9000, 50},     {9000, 5},
                                      {9000, 0},  {26999, 100}, {INT_MAX, 200}, {INT_MAX, 0}};
    // Takes the one-time online wins out of the way, so that the steps below measure the timed
    // win.
    win(ONLINE, 4);
    for (const auto& [experience, coins] : steps) {
        // Adding 3000 to -2001 gives 999, just short of the first bonus, while 2000 reaches 5000
        // and brings 20. The second 9000 brings the 5 that was leapt over, and the third finds
        // nothing left. INT_MAX checks that the sum does not overflow and lose the last bonus.
        preferences.setInt("xp", experience);
        // Starting from 1 shows that a bonus is added to the coins already waiting instead of
        // replacing them.
        preferences.setInt("coins_to_give", 1);
        win(ONLINE, 4, 1);
        const Achievement timedWin = manager.achievementsToShow.back();
        preferences.setInt("IncompleteOnlineGame", 1);
        EXPECT_EQ(preferences.getInt("coins_to_give"), 1 + coins) << experience;
        EXPECT_EQ(timedWin.coinsGive, coins) << experience;
    }
    finishWebRequests();
    EXPECT_THAT(web.server.requests(COINS), IsEmpty()) << "no account has been to the lobby";
}

TEST_F(Achievements, PendingCoinsAreCreditedExactlyOnce) {
    preferences.setInt("online_player_id", ACCOUNT);
    // The first rent lifts experience past 5000 for 20 coins, and the second collects the skipped
    // bonus of 5.
    preferences.setInt("xp", 4900);
    manager.gameStarted(ONLINE, 2);
    manager.rentReceived(1400);
    manager.rentReceived(1400);
    open("InitScene");
    finishWebRequests();
    EXPECT_EQ(web.coinsOf(ACCOUNT), 20 + 5);
    EXPECT_EQ(model.numCoins, 25);
    // False means nothing is pending any more, so the 25 coins cannot be sent again.
    EXPECT_FALSE(manager.tryGiveCoins());

    preferences.setInt("coins_to_give", 10);
    for (const Response& failure : failures) {
        web.server.route(COINS, failing(failure));
        // True means a request was started. The pending 10 must survive its failure, and the
        // balance must not move.
        EXPECT_TRUE(manager.tryGiveCoins());
        suffer(failure);
        EXPECT_EQ(preferences.getInt("coins_to_give"), 10) << failure.body;
        EXPECT_EQ(model.numCoins, 25) << failure.body;
    }

    web.restoreRoutes();
    // The coins belong to the stored online_player_id, not to the account now in the model:
    // ACCOUNT goes from 25 to 35, while the displayed balance stays at 25.
    model.accountID = ACCOUNT + 1;
    manager.tryGiveCoins();
    finishWebRequests();
    EXPECT_EQ(web.coinsOf(ACCOUNT), 35);
    EXPECT_EQ(model.numCoins, 25) << "another account's balance";
}

TEST_F(Achievements, OnePopsUpAfterTwoSecondsUntilItIsClosed) {
    const auto& popups = addPanel<AchievementPopups>("AchievementsPanel");
    // The rent achievement adds 100, which reaches exactly 1000 and brings the 5 coins shown in
    // the popup.
    preferences.setInt("xp", 900);
    manager.gameStarted(SOLO, 2);
    manager.rentReceived(500);
    wait(1.9);
    EXPECT_FALSE(popups.isShowing());
    wait(1);
    EXPECT_EQ(popups.find("Goal/Text").text(), "Collect a rent of $500 or more");
    EXPECT_EQ(popups.find("TotalProgressText").text(), "Completed 1/32");
    EXPECT_EQ(popups.find("XPTotalProgressText").text(), "XP 1000");
    EXPECT_EQ(popups.find("CashIconText").text(), "+ 5");
    EXPECT_THAT(audio.played, Contains("Sounds/achievement"));
    click(popups.find("CloseImage"));
    EXPECT_FALSE(popups.isShowing());
}

TEST_F(Achievements, EachHasATitleAndAPicture) {
    int checked = 0;
    manager.requestAchievements([&](const std::vector<Achievement>& all) {
        for (const Achievement& achievement : all)
            checked += Texts::has(achievement.id) && Ui::Resources::exists("Images/Achievements/" + achievement.id);
    });
    // A missing title, a missing picture or a change in the number of achievements makes this
    // differ from 32, the same total the panels show.
    EXPECT_EQ(checked, 32);
}

} // namespace
