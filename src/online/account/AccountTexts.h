#pragma once

#include "foundation/ModelLocator.h"
#include "foundation/core/Config.h"
#include "foundation/core/Texts.h"
#include "foundation/core/Utils.h"

#include <algorithm>

inline constexpr std::size_t SHORTEST_CREDENTIAL = 4;

/// Empty for everybody but staff.
inline std::string versionLine(const SelfPlayerInfo& self) {
    const bool isStaff = std::ranges::count(Utils::split(Config::STAFF_NICKNAMES, ","), self.nickname) > 0;
    return isStaff && !self.nickname.empty() ? Texts::get("Version") + " " + ModelLocator::getAppVersion() : "";
}

/// The own avatar, with a parameter that keeps caches from serving an older picture.
inline std::string freshAvatar(const SelfPlayerInfo& self, int lowest, int highest) {
    const std::string& avatar = self.avatar;
    const char* joint = avatar.find('?') == std::string::npos ? "?r=" : "&r=";
    return avatar.empty() ? "" : avatar + joint + std::to_string(Utils::randRange(lowest, highest));
}
