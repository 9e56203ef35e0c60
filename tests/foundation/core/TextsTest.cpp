/*
 * Checks how Texts parses key=value lines, fills placeholders and falls back to English. Texts is
 * static and shared, so the fixture empties it after each test. A Load with true as its last
 * argument starts a language afresh, one with false adds to it, and LoadFallback comes last;
 * missing keys are observed through recorded warnings.
 */
#include "foundation/core/Texts.h"

#include "platform/core/LogRecorder.h"

#include <gmock/gmock.h>

namespace {

class Translations : public testing::Test {
protected:
    ~Translations() override { Texts::Load("", "EN", true); }
};

TEST_F(Translations, ReadsEveryFormOfLine) {
    Texts::Load("stale=old", "DE", true);
    // The first of two equal keys wins, spaces around the sign are kept, a second sign cuts the
    // value short, and a written \n becomes a line break. The carriage return after "one" is
    // dropped.
    Texts::Load("a=one\r\n\nno sign\n b = two \nc=cut=off\na=again\nd=up\\ndown\ne=", "FR", true);
    // Adding never replaces: "a" keeps "one", and only "f" is new.
    Texts::Load("a=common\nf=added", "FR", false);

    const Texts::Replacements expected = {{"a", "one"},      {" b ", " two "}, {"c", "cut"},
                                          {"d", "up\ndown"}, {"e", ""},        {"f", "added"}};
    for (const auto& [key, text] : expected)
        EXPECT_EQ(Texts::get(key), text);
    EXPECT_FALSE(Texts::has("no sign"));
    EXPECT_FALSE(Texts::has("stale"));
    EXPECT_TRUE(Texts::isEngABC());
}

TEST_F(Translations, FillsPlaceholdersInTheOrderGivenAndLeavesShapingToTheScreen) {
    Texts::Load("pays=[who] pays [sum], [sum]! [other]", "EN", true);
    // Replacements run one after another over the whole text. The [sum] brought in by who is
    // therefore filled by the later step, while the [who] it brought in stays.
    EXPECT_EQ(Texts::get("pays", {{"who", "[who][sum]"}, {"sum", "5"}}), "[who]5 pays 5, 5! [other]");
    // Arabic stays in reading order, in its plain letters: the text engine joins and orders it when it is drawn.
    Texts::Load("pays=يدفع [who]", "AR", true);
    EXPECT_EQ(Texts::get("pays", {{"who", "Ana"}}), "يدفع Ana");
}

TEST_F(Translations, AMissingKeyComesBackUnfilledAndWarnsOutsideEnglish) {
    const LogRecorder warnings(Platform::LogType::Warning);
    for (const char* lang : {"EN", "ZH"}) {
        Texts::Load("", lang, true);
        EXPECT_EQ(Texts::get("In [seconds]", {{"seconds", "5"}}), "In [seconds]");
    }
    // Only ZH warns; under EN the key itself serves as the text.
    EXPECT_THAT(warnings.texts(), testing::ElementsAre("No ZH translation for key: In [seconds]"));
    EXPECT_FALSE(Texts::isEngABC());
}

TEST_F(Translations, AKeyTheLanguageLacksWarnsBeforeItFallsBackToEnglish) {
    const LogRecorder warnings(Platform::LogType::Warning);
    Texts::Load("own=eigen", "DE", true);
    Texts::Load("common=VARLO", "DE", false);
    Texts::LoadFallback("own=own\ncommon=common\nlacking=In [seconds]");

    EXPECT_EQ(Texts::get("own"), "eigen");
    EXPECT_EQ(Texts::get("common"), "VARLO");
    EXPECT_TRUE(Texts::has("lacking"));
    EXPECT_EQ(Texts::get("lacking", {{"seconds", "5"}}), "In 5");
    EXPECT_EQ(Texts::get("nowhere"), "nowhere");
    // "common" does not warn, although the fallback has it too, because the second Load gave DE
    // its own text.
    EXPECT_THAT(warnings.texts(),
                testing::ElementsAre("No DE translation for key: lacking", "No DE translation for key: nowhere"));

    // A new language starts without the old one's fallback.
    Texts::Load("", "DE", true);
    EXPECT_FALSE(Texts::has("lacking"));
}

} // namespace
