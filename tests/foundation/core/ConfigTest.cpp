/*
 * Checks how Config takes its settings from environment variables, refuses bad ones and switches
 * between hosts. Config is shared static state, so a test that changes it has to put it back. The
 * first two tests look at values built before main, which only a fresh child process can show
 * under a changed environment. The later ones call applySettings or useRegionalHosts in the
 * running process and compare the fields with a copy taken beforehand.
 */
#include "foundation/core/Config.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <iostream>
#include <map>
#include <tuple>

namespace {

// This file is linked ahead of Config, so its statics would ordinarily be made first.
const std::string seenBeforeMain = Config::TERMS_URL + ' ' + Config::REGISTER_URL + ' ' +
                                   std::to_string(Config::GAME_PORT) + (Config::ENABLE_IAP ? " paid" : " free");

// The variables are set in the parent because the child inherits them and builds its statics
// before it reaches this body. The pattern is a regular expression, sought in what the child
// writes to stderr.
void expectAtStart(const std::map<const char*, const char*>& environment, const std::string& pattern) {
    // This style starts the program anew.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const auto& [name, value] : environment)
        setenv(name, value, 1);
    // In the child, seenBeforeMain is its own string, built under the changed environment. _Exit
    // ends it at once, without static destructors or exit handlers.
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
    // The parent's own text serves as the pattern: a child given only unusable values must arrive
    // at the same settings.
    expectAtStart({{"VARLO_WEB_URL", ""}, {"VARLO_GAME_PORT", "80x"}, {"VARLO_ENABLE_IAP", "perhaps"}}, seenBeforeMain);
}

TEST(Config, ASettingThatDoesNotFitIsRefusedNamedAndLeavesTheDefault) {
    struct Case {
        const char* setting;
        const char* value;
        const char* reason; // empty where the value is taken
    };
    const Case cases[]{
        {"VARLO_GAME_PORT", "39557abc", "\"39557abc\" is not a whole number; it is not used"},
        {"VARLO_GAME_PORT", "70000", "70000 is not a port: it must lie between 1 and 65535; it is not used"},
        {"VARLO_GAME_PORT", "0", "0 is not a port: it must lie between 1 and 65535; it is not used"},
        {"VARLO_GAME_PORT", " 4000", ""},
        {"VARLO_ENABLE_IAP", "perhaps",
         "\"perhaps\" is neither on (1, true, on, yes) nor off (0, false, off, no); it is not used"},
        {"VARLO_LOGIN_KEY", "x", "a key of 32 bytes is needed, and it has 1; it is not used"},
        {"VARLO_LOGIN_KEY", "0123456789abcdef0123456789abcdef!",
         "a key of 32 bytes is needed, and it has 33; it is not used"},
        {"VARLO_LOGIN_KEY", "0123456789abcdef0123456789abcdef", ""},
        {"VARLO_REQUEST_KEY", "0123456789abcdef0123456789abcde",
         "a key of 32 or more bytes is needed, and it has 31; it is not used"},
        {"VARLO_REQUEST_KEY", "0123456789abcdef0123456789abcdef-and-more", ""},
        {"VARLO_INVITE_KEY", "abc", "a key of 8 bytes is needed, and it has 3; it is not used"},
        {"VARLO_WEB_URL", "", ""},
    };
    // The tuple holds copies, so defaults keeps its values while applySettings rewrites the
    // fields.
    const auto values = [] {
        return std::tuple(Config::GAME_PORT, Config::ENABLE_IAP, Config::LOGIN_KEY, Config::REQUEST_KEY,
                          Config::INVITE_KEY, Config::WEB_URL);
    };
    const auto defaults = values();
    for (const auto& [setting, value, reason] : cases) {
        setenv(setting, value, 1);
        // Each call must start over from the defaults and an empty list of problems. After " 4000"
        // is taken, for example, the next case sets only VARLO_ENABLE_IAP and expects the default
        // port again.
        Config::applySettings();
        if (*reason == '\0') {
            EXPECT_THAT(Config::settingProblems(), testing::IsEmpty()) << setting << '=' << value;
            EXPECT_EQ(Config::refusedAmong({setting}), std::nullopt);
        } else {
            // An ASSERT, because the next lines index the first problem.
            ASSERT_EQ(Config::settingProblems().size(), 1u) << setting << '=' << value;
            EXPECT_EQ(Config::settingProblems()[0].setting, setting);
            EXPECT_EQ(Config::settingProblems()[0].reason, reason);
            EXPECT_EQ(values(), defaults) << setting << '=' << value;
            // VARLO_OS was not refused, so the search passes over it and names the second setting.
            EXPECT_EQ(Config::refusedAmong({"VARLO_OS", setting}), setting);
            EXPECT_EQ(Config::refusedAmong({"VARLO_OS"}), std::nullopt);
        }
        unsetenv(setting);
    }
    Config::applySettings();
    EXPECT_THAT(Config::settingProblems(), testing::IsEmpty());
    EXPECT_EQ(Config::GAME_PORT, 16100);
}

TEST(Config, TheRegionalHostsComeAndGoHoweverOftenTheyAreAskedFor) {
    const auto hosts = [] { return std::pair(Config::PLX_HOST, Config::WEB_URL); };
    const auto primary = hosts();
    // The repeats matter: a second true must not mistake the regional hosts for the primary ones.
    // The closing false leaves the primary hosts in place for later tests.
    for (const bool regional : {false, true, true, false, false}) {
        Config::useRegionalHosts(regional);
        EXPECT_EQ(hosts(), regional ? std::pair(Config::CHINA_HOST, "http://" + Config::CHINA_HOST) : primary);
        // The terms stay on the primary host in both modes.
        EXPECT_EQ(Config::TERMS_URL, primary.second + "/Help/terms");
    }
}

} // namespace
