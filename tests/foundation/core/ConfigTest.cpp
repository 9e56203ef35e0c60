#include "foundation/core/Config.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <map>

namespace {

// This file is linked ahead of Config, so its statics would ordinarily be made first.
const std::string seenBeforeMain = Config::TERMS_URL + ' ' + Config::REGISTER_URL + ' ' +
                                   std::to_string(Config::GAME_PORT) + (Config::ENABLE_IAP ? " paid" : " free");

void expectAtStart(const std::map<const char*, const char*>& environment, const std::string& pattern) {
    // This style starts the program anew.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const auto& [name, value] : environment)
        setenv(name, value, 1);
    EXPECT_EXIT((std::cerr << seenBeforeMain, std::_Exit(0)), testing::ExitedWithCode(0), pattern);
    for (const auto& [name, value] : environment)
        unsetenv(name);
}

TEST(Config, TheEnvironmentOverridesTheBuildBeforeAnyOtherStaticIsMade) {
    expectAtStart({{"VARLO_WEB_URL", "http://localhost:81"},
                   {"VARLO_OS", "desktop"},
                   {"VARLO_GAME_PORT", "4000"},
                   {"VARLO_ENABLE_IAP", "OFF"}},
                  "http://localhost:81/Help/terms /Auth/registermobile/aff/desktop_tarvesko 4000 free");
}

TEST(Config, AnEmptyOrMalformedOverrideIsIgnored) {
    expectAtStart({{"VARLO_WEB_URL", ""}, {"VARLO_GAME_PORT", "80x"}, {"VARLO_ENABLE_IAP", "perhaps"}}, seenBeforeMain);
}

TEST(Config, TheRegionalHostsComeAndGoHoweverOftenTheyAreAskedFor) {
    const auto hosts = [] { return std::pair(Config::PLX_HOST, Config::WEB_URL); };
    const auto primary = hosts();
    for (const bool regional : {false, true, true, false, false}) {
        Config::useRegionalHosts(regional);
        EXPECT_EQ(hosts(), regional ? std::pair(Config::CHINA_HOST, "http://" + Config::CHINA_HOST) : primary);
        EXPECT_EQ(Config::TERMS_URL, primary.second + "/Help/terms");
    }
}

} // namespace
