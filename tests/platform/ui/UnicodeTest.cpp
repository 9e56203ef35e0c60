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

} // namespace
