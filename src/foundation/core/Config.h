#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The values of one build. All are ready before any other static object is made. Only the main thread may write one.
namespace Config {

using Text = std::string;

#define SETTING(Type, name, setting, standard, meaning) extern Type name;
#include "foundation/core/Settings.def"
#undef SETTING

extern const std::string VERSION;
/// The game's id at the web service.
extern const std::string GAME_ID;

// Seconds on the timers of the board.
constexpr int FOR_SALE_PANEL_TIMEOUT = 7;
constexpr int ROLLL_TIMEOUT = 10;
constexpr int AUCTION_TIMEOUT_SECONDS = 10;

constexpr int CHAT_MESSAGE_MAX = 200;
constexpr int TEAMS_PRICE = 60;

// Full addresses, fixed at start.
extern std::string CHINA_WEBHOST;
extern std::string TERMS_URL;
extern std::string PRIVACY_POLICY_URL;

// Paths of the web service. Append them to WEB_URL at the moment of the request: it follows the language.
extern const std::string REGISTER_URL;
extern const std::string GOOGLE_LOGIN_URL;
extern const std::string LOGIN_URL;
extern const std::string FORGOT_URL;
extern const std::string SET_EMAIL;
extern const std::string DELETE_PROFILE_URL;
extern const std::string RELOAD_COINS_URL;
extern const std::string PROMO_COINS_URL;
extern const std::string STATS_URL;
extern const std::string GET_FRIENDS_URL;
extern const std::string GET_BLOCKS_URL;
extern const std::string MANAGE_FRIENDS_URL;
extern const std::string TOP100_URL;
extern const std::string RANKINGS_URL;
extern const std::string GET_TOURNAMENTS;
extern const std::string GET_NUM_TOURNAMENTS;
extern const std::string JOIN_TOURNAMENTS;
extern const std::string SUGGEST_URL;

/// A setting whose value cannot be used: it is not taken, and the game says so.
struct SettingProblem {
    std::string setting;
    std::string reason;
};

/// Takes each setting from its default, the build and then the environment, refusing what does not fit. Done before
/// main; a test that changes the environment does it again, which leaves the full addresses below as they were.
void applySettings();
/// What the last applySettings() refused.
const std::vector<SettingProblem>& settingProblems();
/// The first of these settings that was refused, so that a feature that needs it can say that it is set up wrongly.
std::optional<std::string> refusedAmong(std::initializer_list<std::string_view> settings);

/// Points PLX_HOST and WEB_URL at the regional servers, or back at what they were before.
void useRegionalHosts(bool regional);

} // namespace Config
