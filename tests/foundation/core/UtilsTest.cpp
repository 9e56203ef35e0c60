/*
 * Checks the trace log and the small helpers for parsing, formatting, rounding, sorting and random
 * picks. The trace is one log shared by the whole program, so tests look at its end rather than at
 * all of it. Time comes from a virtual clock and a time zone set for the test, and random picks
 * from a fixed seed, so results repeat from run to run. The other helpers are checked with tables
 * of inputs and expected results.
 */
#include "foundation/core/Utils.h"

#include "platform/core/LogRecorder.h"
#include "platform/core/Service.h"
#include "platform/core/Utf8.h"
#include "platform/core/VirtualClock.h"

#include <gmock/gmock.h>

#include <climits>
#include <cstdlib>
#include <ctime>
#include <set>

namespace {

using namespace std::chrono;
using testing::ElementsAre;

// Sets the zone for as long as the returned subscription lives, then restores the old value or
// unsets TZ if there was none. The caller must keep the result in a variable.
Platform::Subscription useTimeZone(const char* zone) {
    const char* before = std::getenv("TZ");
    // The old value is copied into a string, since the pointer from getenv may not survive the
    // setenv below.
    Platform::Subscription restore([before = before ? std::optional<std::string>(before) : std::nullopt] {
        before ? setenv("TZ", before->c_str(), 1) : unsetenv("TZ");
        tzset();
    });
    setenv("TZ", zone, 1);
    // Makes the C library take up the changed TZ.
    tzset();
    return restore;
}

TEST(Trace, StampsLocalTimeAcrossAChangeOfTheClocksAndWarnsOfTaggedLines) {
    // Winter time is 3:30 behind UTC, and summer time, an hour ahead of it, starts on 1 March at
    // 23:00.
    const auto zone = useTimeZone("WINTER3:30SUMMER,J60/23,J300");
    Platform::VirtualClock clock;
    const Platform::ScopedService<Platform::Clock> installed(clock);
    const LogRecorder warnings(Platform::LogType::Warning);
    // 02:29:59 UTC is 22:59:59 on 1 March in winter time. A second later the clocks jump from
    // 23:00 to midnight.
    clock.setDate(sys_days(2031y / March / 2) + 2h + 29min + 59s);

    Utils::trace("plain");
    clock.advance(1s);
    Utils::trace("an [ERROR]");
    Utils::trace("[WARNING]");

    EXPECT_THAT(Utils::traceTexts(100),
                testing::EndsWith("[NOW 22:59:59] plain\n[NOW 00:00:00] an [ERROR]\n[NOW 00:00:00] [WARNING]\n"));
    EXPECT_EQ(Utils::getTimeStampString(), "00:00");
    EXPECT_THAT(warnings.texts(), ElementsAre("an [ERROR]", "[WARNING]"));
}

TEST(Trace, IsBoundedYetAlwaysHoldsEnoughWholeCharactersForAReport) {
    // Each character takes four bytes, so a line is over 40,000 bytes and the 30 lines far exceed
    // the bound checked below.
    const std::string line = Platform::Utf8::encode(std::u32string(10000, U'🎲'));
    for (int i = 1; i <= 30; ++i) {
        Utils::trace(line + std::to_string(i));
        const std::u32string log = Platform::Utf8::decode(Utils::traceTexts(SIZE_MAX));
        // Counted in characters: once three lines are written, at least 30,000 must remain however
        // much is dropped.
        ASSERT_GE(log.size(), std::min(i, 3) * 10000u);
        // A cut through the middle of a character would decode to U+FFFD.
        ASSERT_EQ(log.find(U'\uFFFD'), log.npos);
    }
    EXPECT_LT(Utils::traceTexts(SIZE_MAX).size(), 300'000u);
    // The limit counts characters, not bytes: the die, 3, 0 and the line break make four.
    EXPECT_EQ(Utils::traceTexts(4), "🎲30\n");
}

TEST(Utils, ParsesOnlyWhole32BitIntegers) {
    const std::pair<const char*, int> numbers[] = {
        {" 42\r\n", 42}, {"+7", 7}, {"007", 7}, {"2147483647", INT_MAX}, {"-2147483648", INT_MIN}};
    for (const auto& [text, number] : numbers)
        EXPECT_EQ(Utils::parseInt(text), number);
    for (const char* text : {"", "  ", "+", "+-1", "++1", "- 1", "12a", "1 2", "1.0", "2147483648"}) {
        EXPECT_EQ(Utils::tryParseInt(text), std::nullopt) << text;
        // parseInt gives 0 for bad text as well as for "0"; only tryParseInt tells them apart.
        EXPECT_EQ(Utils::parseInt(text), 0) << text;
    }
}

// Balances and counts come from the web service, which could send anything.
TEST(Utils, ReadsCountsThatAreNeverNegative) {
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"42", 42},          {"0", 0}, {"-1", 0}, {"-2147483648", 0}, {"2147483647", INT_MAX}, {"", std::nullopt},
        {"7x", std::nullopt}};
    // A negative number is valid and becomes 0, whereas malformed text gives no count at all.
    for (const auto& [text, count] : cases) {
        EXPECT_EQ(Utils::tryParseCount(text), count) << text;
        EXPECT_EQ(Utils::parseCount(text), count.value_or(0)) << text;
    }
}

TEST(Utils, FormatsTexts) {
    // Texts are measured in characters, and one that is too long keeps one fewer than the limit
    // before the dots. Whole days are dropped from hours and minutes: 86400 + 3725 seconds leaves
    // 1 hour and 2 minutes. Replaced text is not searched again, and an empty search text changes
    // nothing.
    const std::pair<std::string, std::string> cases[] = {
        {Utils::truncateText("中文名字", 4), "中文名字"},
        {Utils::truncateText("中文名字长", 4), "中文名..."},
        {Utils::truncateText("a", 0), "..."},
        {Utils::secondsToMinutes(65), "1:05"},
        {Utils::secondsToMinutes(6000), "100:00"},
        {Utils::secondsToMinutes(-5), "0:00"},
        {Utils::secondsToHoursAndMinutes(86400 + 3725), "01:02"},
        {Utils::replaceAll("aXa", "a", "aa"), "aaXaa"},
        {Utils::replaceAll("a", "", "b"), "a"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);
    // Empty pieces are kept, at both ends and between adjacent separators.
    EXPECT_THAT(Utils::split("||a||||b||", "||"), ElementsAre("", "a", "", "b", ""));
}

TEST(Utils, RoundsHalvesToTheEvenMultipleWithoutOverflow) {
    // 25 lies halfway and goes to 20, as 2 is even; 35 goes to 40. INT_MAX would round up to
    // 2147483650, which does not fit, so it stays at INT_MAX.
    const std::pair<int, int> cases[] = {{57, 60}, {25, 20}, {35, 40}, {-25, -20}, {4, 0}, {INT_MAX, INT_MAX}};
    for (const auto& [number, rounded] : cases)
        EXPECT_EQ(Utils::RoundOff(number, 10), rounded);
}

TEST(Utils, SortsLandsByNumberRatherThanByText) {
    // As text, "land10" would come before "land9". A name without a number goes first.
    EXPECT_THAT(Utils::sortLandsArray({"land10", "land9", "x", "land1"}), ElementsAre("x", "land1", "land9", "land10"));
}

TEST(Utils, RandomPicksReachEveryOrderAndNeverRepeatAnElement) {
    Platform::Random rng(1);
    std::set<std::vector<int>> picks;
    for (int i = 0; i < 100; ++i)
        picks.insert(Utils::getNRandomObjectsFromArray(rng, std::vector{1, 2, 3}, 2));
    // Two out of three in order gives 3 * 2 = 6 picks. Equality shows that all were reached and
    // that none, such as {1, 1}, repeats an element.
    EXPECT_EQ(picks, (std::set<std::vector<int>>{{1, 2}, {1, 3}, {2, 1}, {2, 3}, {3, 1}, {3, 2}}));
    // Asking for more than there is gives everything there is.
    EXPECT_THAT(Utils::getNRandomObjectsFromArray(rng, std::vector{1}, 5), ElementsAre(1));
}

} // namespace
