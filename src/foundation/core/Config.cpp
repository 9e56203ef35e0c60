#include "foundation/core/Config.h"

#include "foundation/core/Utils.h"

#include <cstdlib>
#include <optional>
#include <tuple>
#include <utility>

// Static objects of other files may read these values, whatever the link order. Only a class can take a priority, but
// numbers and flags hold their defaults from the moment the program is loaded.
#define EARLY [[gnu::init_priority(200)]]
#define EARLY_Text EARLY
#define EARLY_int
#define EARLY_bool

namespace Config {

namespace {

constexpr std::pair<std::string_view, std::string_view> BUILD_SETTINGS[] = {
#include "BuildSettings.inc"
};

// A text that does not fit the type leaves the value as it is.
void assign(std::string& value, std::string_view text) {
    value = text;
}

void assign(int& value, std::string_view text) {
    value = Utils::tryParseInt(text).value_or(value);
}

void assign(bool& value, std::string_view text) {
    const auto isOneOf = [text](auto... words) { return ((text == words) || ...); };
    if (isOneOf("1", "true", "True", "TRUE", "on", "ON", "yes", "YES"))
        value = true;
    else if (isOneOf("0", "false", "False", "FALSE", "off", "OFF", "no", "NO"))
        value = false;
}

template <class T>
void applySetting(T& value, const char* setting) {
    for (const auto& [name, text] : BUILD_SETTINGS) {
        if (name == setting && !text.empty())
            assign(value, text);
    }
    if (const char* text = std::getenv(setting); text && *text)
        assign(value, text);
}

} // namespace

#define SETTING(Type, name, setting, standard, meaning) EARLY_##Type Type name = standard;
#include "foundation/core/Settings.def"
#undef SETTING

namespace {

struct Overrides {
    Overrides() {
#define SETTING(Type, name, setting, standard, meaning) applySetting(name, #setting);
#include "foundation/core/Settings.def"
#undef SETTING
    }
};

EARLY const Overrides overrides;

} // namespace

EARLY const std::string VERSION = VARLO_VERSION;
EARLY const std::string GAME_ID = "tarvesko";

EARLY std::string CHINA_WEBHOST = "http://" + CHINA_HOST;
EARLY std::string TERMS_URL = WEB_URL + "/Help/terms";
EARLY std::string PRIVACY_POLICY_URL = WEB_URL + "/Help/privacypolicy";

EARLY const std::string REGISTER_URL = "/Auth/registermobile/aff/" + OS + "_" + GAME_ID;
EARLY const std::string GOOGLE_LOGIN_URL = "/Auth/registergoogle/gameID/" + GAME_ID;
EARLY const std::string LOGIN_URL = "/Auth/loginmobile";
EARLY const std::string FORGOT_URL = "/Auth/mobileforgot";
EARLY const std::string SET_EMAIL = "/Auth/setemail/";
EARLY const std::string DELETE_PROFILE_URL = "/Auth/deleteprofile";
EARLY const std::string RELOAD_COINS_URL = "/Users/mobilecoins";
EARLY const std::string PROMO_COINS_URL = "/Users/promocoins/playerID/";
EARLY const std::string STATS_URL = "/Users/user/mobile/true/nickname/";
EARLY const std::string GET_FRIENDS_URL = "/Friends/friendsongame";
EARLY const std::string GET_BLOCKS_URL = "/Friends/blocksongame";
EARLY const std::string MANAGE_FRIENDS_URL = "/Friends/managefriends";
EARLY const std::string TOP100_URL = "/Games/top100/game/tarvesko";
EARLY const std::string RANKINGS_URL = "/Games/topperiod/game/tarvesko/period/";
EARLY const std::string GET_TOURNAMENTS = "/Tournaments/index/json/yes/game/tarvesko/which/";
EARLY const std::string GET_NUM_TOURNAMENTS = "/Tournaments/getnumtours";
EARLY const std::string JOIN_TOURNAMENTS = "/Tournaments/registermobile/";
EARLY const std::string SUGGEST_URL = "/Help/gameerr";

void useRegionalHosts(bool regional) {
    static std::optional<std::pair<std::string, std::string>> primary;
    if (regional && !primary)
        primary.emplace(std::exchange(PLX_HOST, CHINA_HOST), std::exchange(WEB_URL, CHINA_WEBHOST));
    else if (!regional && primary)
        std::tie(PLX_HOST, WEB_URL) = *std::exchange(primary, std::nullopt);
}

} // namespace Config
