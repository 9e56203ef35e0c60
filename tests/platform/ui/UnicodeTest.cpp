#include "platform/ui/Unicode.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(ShortDate, NamesTheMonthInTheGamesLanguageInOnePattern) {
    setenv("TZ", "UTC", 1);
    tzset();
    const std::time_t march5 = 1741176000; // 2025-03-05 12:00 UTC
    const std::pair<const char*, const char*> cases[]{
        {"EN", "05 Mar 12:00"}, {"DE", "05 März 12:00"}, {"UA", "05 бер. 12:00"},
        {"ZH", "05 3月 12:00"}, {"JA", "05 3月 12:00"},  {"PT", "05 mar. 12:00"},
    };
    for (const auto& [language, shown] : cases)
        EXPECT_EQ(Ui::Unicode::shortDate(march5, language), shown) << language;
}

TEST(KeepWordsWhole, LetsChineseAndJapaneseBreakOnlyWhereTheTextMarksAWord) {
    // "~" stands for the joiner that forbids a break, "|" for the zero-width space that allows one, "_" for a space
    // that does not break.
    const auto shown = [](std::string text) {
        text = Ui::Unicode::keepWordsWhole(text);
        for (const auto& [mark, sign] :
             {std::pair{"\u2060", "~"}, std::pair{"\u200B", "|"}, std::pair{"\u00A0", "_"}}) {
            for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark))
                text.replace(at, std::string_view(mark).size(), sign);
        }
        return text;
    };
    const std::pair<const char*, const char*> cases[]{
        {"サイコロ", "サ~イ~コ~ロ"},
        {"サイコロを\u200B振って", "サ~イ~コ~ロ~を|振~っ~て"},
        {"马德里", "马~德~里"},
        {"你好，\u200B世界。再见", "你~好~，|世~界~。再~见"},
        {"$100で\u200B買う", "$100~で|買~う"},
        {"Varlo へ", "Varlo へ"},
        // A numbered name, as a robot's or a team's, stays on one line; the space before it may still break.
        {"对象是 机器人 1***", "对~象~是 机~器~人_1***"},
        {"ロボット 12 と チーム 3", "ロ~ボ~ッ~ト_12 と チ~ー~ム_3"},
        {"6 分 / 20 分", "6 分 / 20 分"},
        {"Robot 1", "Robot 1"},
        {"Buy land, build on it", "Buy land, build on it"},
        {"Купи землю", "Купи землю"},
        {"اشتر الأراضي", "اشتر الأراضي"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(shown(text), expected) << text;
    EXPECT_EQ(Ui::Unicode::keepWordsWhole(Ui::Unicode::keepWordsWhole("サイコロ")),
              Ui::Unicode::keepWordsWhole("サイコロ"));
}

} // namespace
