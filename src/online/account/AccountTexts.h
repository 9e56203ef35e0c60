#pragma once

#include "foundation/ModelLocator.h"
#include "foundation/core/Config.h"
#include "foundation/core/Texts.h"
#include "foundation/core/Utils.h"

#include <algorithm>

inline constexpr std::size_t SHORTEST_CREDENTIAL = 4;

inline bool isStaff(const std::string& nickname) {
    return std::ranges::count(Utils::split(Config::STAFF_NICKNAMES, ","), nickname) > 0;
}

/// Empty for everybody but staff.
inline std::string versionLine(const SelfPlayerInfo& self) {
    return isStaff(self.nickname) && !self.nickname.empty()
               ? Texts::get("Version") + " " + ModelLocator::getAppVersion()
               : "";
}

/// The own avatar, with a parameter that keeps caches from serving an older picture.
inline std::string freshAvatar(const SelfPlayerInfo& self, int lowest, int highest) {
    const std::string& avatar = self.avatar;
    const char* joint = avatar.find('?') == std::string::npos ? "?r=" : "&r=";
    return avatar.empty() ? "" : avatar + joint + std::to_string(Utils::randRange(lowest, highest));
}

/// Says which setting keeps the game from the game server, in place of a network failure that would never mend.
inline std::string setUpWronglyText(const std::string& setting) {
    return Texts::get(
        "The game is set up wrongly and cannot reach the game server. This setting is not valid: [setting]",
        {{"setting", setting}});
}
