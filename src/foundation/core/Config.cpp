/*
 * Gives every setting its standard value, then lets the build and the environment replace it, and
 * lists the values that were refused. This happens while static objects are still being
 * constructed, so the order of definitions matters: the settings, then the object that applies the
 * overrides, then the addresses put together from them. useRegionalHosts() later swaps the two
 * main hosts and can put them back.
 */
#include "foundation/core/Config.h"

#include "foundation/core/Utils.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

// Static objects of other files may read these values, whatever the link order. Only a class can take a priority, but
// numbers and flags hold their defaults from the moment the program is loaded.
#define EARLY [[gnu::init_priority(200)]]
// SETTING joins EARLY_ to the setting's type to pick one of these three. A further type in
// Settings.def needs its own line here and its own assign().
#define EARLY_Text EARLY
#define EARLY_int
#define EARLY_bool

namespace Config {

namespace {

// A compile-time constant, so it is ready before any constructor asks for it.
constexpr std::pair<std::string_view, std::string_view> BUILD_SETTINGS[] = {
#include "BuildSettings.inc"
};

using Refusal = std::optional<std::string>;

// A local static is built on first use. As a plain global, the list might not exist yet when the
// early overrides report to it.
std::vector<SettingProblem>& problems() {
    static std::vector<SettingProblem> refused;
    return refused;
}

// Checks the length in bytes, and only for the settings named here; any other text passes. A
// 40-byte VARLO_REQUEST_KEY is accepted, while a 40-byte VARLO_LOGIN_KEY is refused, because that
// one must have exactly 32.
Refusal keySize(std::string_view setting, std::size_t size) {
    // Only the first bytes of the request key are used.
    constexpr std::tuple<std::string_view, std::size_t, bool> KEYS[]{
        {"VARLO_LOGIN_KEY", 32, false}, {"VARLO_REQUEST_KEY", 32, true}, {"VARLO_INVITE_KEY", 8, false}};
    for (const auto& [name, needed, orMore] : KEYS) {
        if (name == setting && (orMore ? size < needed : size != needed))
            return "a key of " + std::to_string(needed) + (orMore ? " or more" : "") + " bytes is needed, and it has " +
                   std::to_string(size);
    }
    return std::nullopt;
}

// A key is never repeated in the reason, as the trace goes with reports.
Refusal assign(std::string& value, std::string_view text, std::string_view setting) {
    if (Refusal refusal = keySize(setting, text.size()))
        return refusal;
    value = text;
    return std::nullopt;
}

// The value is written only after every check has passed, so a refused text leaves it untouched.
// The range applies to the port alone.
Refusal assign(int& value, std::string_view text, std::string_view setting) {
    const std::optional<int> number = Utils::tryParseInt(text);
    if (!number)
        return "\"" + std::string(text) + "\" is not a whole number";
    if (setting == "VARLO_GAME_PORT" && (*number < 1 || *number > 65535))
        return std::to_string(*number) + " is not a port: it must lie between 1 and 65535";
    value = *number;
    return std::nullopt;
}

// Spellings are compared letter for letter, so "On" or "Yes" is refused, not guessed at.
Refusal assign(bool& value, std::string_view text, std::string_view /*setting*/) {
    const auto isOneOf = [text](auto... words) { return ((text == words) || ...); };
    if (isOneOf("1", "true", "True", "TRUE", "on", "ON", "yes", "YES"))
        value = true;
    else if (isOneOf("0", "false", "False", "FALSE", "off", "OFF", "no", "NO"))
        value = false;
    else
        return "\"" + std::string(text) + "\" is neither on (1, true, on, yes) nor off (0, false, off, no)";
    return std::nullopt;
}

// The build's value first, then the environment's; one that is refused leaves the value before it in force.
template <class T>
void applySetting(T& value, const char* setting) {
    // An accepted value also clears earlier complaints about its setting. A bad build value
    // followed by a good environment value leaves no problem; the other way round, the build's
    // value stays in force with one problem listed.
    const auto take = [&](std::string_view text, const char* from) {
        if (Refusal refusal = assign(value, text, setting))
            problems().push_back({setting, std::string(from) + *refusal + "; it is not used"});
        else
            std::erase_if(problems(), [&](const SettingProblem& problem) { return problem.setting == setting; });
    };
    for (const auto& [name, text] : BUILD_SETTINGS) {
        if (name == setting && !text.empty())
            take(text, "the build's value: ");
    }
    // A variable that is set but empty counts as not set.
    if (const char* text = std::getenv(setting); text && *text)
        take(text, "");
}

} // namespace

// Defines one variable for each entry of Settings.def, holding its standard value for now.
#define SETTING(Type, name, setting, standard, meaning) EARLY_##Type Type name = standard;
#include "foundation/core/Settings.def"
#undef SETTING

namespace {

struct Overrides {
    Overrides() { applySettings(); }
};

// Objects of equal priority in one file are constructed in order of definition. This one must stay
// below the settings, which it changes, and above the addresses, which would otherwise be built
// from the standard hosts.
EARLY const Overrides overrides;

} // namespace

EARLY const std::string VERSION = VARLO_VERSION;
EARLY const std::string GAME_ID = "tarvesko";

EARLY std::string CHINA_WEBHOST = "http://" + CHINA_HOST;
EARLY std::string TERMS_URL = WEB_URL + "/Help/terms";
EARLY std::string PRIVACY_POLICY_URL = WEB_URL + "/Help/privacypolicy";

// These are paths without a host, so a change of host does not affect them.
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

// Going back to the standard value first makes a repeated call start afresh, so a setting whose
// override has since gone does not keep it.
void applySettings() {
    problems().clear();
#define SETTING(Type, name, setting, standard, meaning)                                                                \
    name = standard;                                                                                                   \
    applySetting(name, #setting);
#include "foundation/core/Settings.def"
#undef SETTING
}

const std::vector<SettingProblem>& settingProblems() {
    return problems();
}

// Gives the first refused setting among those asked about, in the order the refusals were
// recorded, or nothing if all of them were accepted.
std::optional<std::string> refusedAmong(std::initializer_list<std::string_view> settings) {
    for (const SettingProblem& problem : problems()) {
        if (std::ranges::find(settings, problem.setting) != settings.end())
            return problem.setting;
    }
    return std::nullopt;
}

void useRegionalHosts(bool regional) {
    static std::optional<std::pair<std::string, std::string>> primary;
    // The saved pair doubles as the mark that the regional hosts are in force. Without that test,
    // a second call with true would save the regional hosts as the primary ones and lose the way
    // back. Restoring empties the pair, so the next switch saves again.
    if (regional && !primary)
        primary.emplace(std::exchange(PLX_HOST, CHINA_HOST), std::exchange(WEB_URL, CHINA_WEBHOST));
    else if (!regional && primary)
        std::tie(PLX_HOST, WEB_URL) = *std::exchange(primary, std::nullopt);
}

} // namespace Config
