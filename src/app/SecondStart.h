#pragma once

#include "platform/core/InstanceChannel.h"

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

/// One game runs on one set of preferences: a later start hands its link to the game that is open, and ends.
namespace SecondStart {

/// What the open game is handed in place of a link that was too long: no link holds it.
constexpr std::string_view LINK_TOO_LONG = "varlo:link-too-long";

/// Nothing when no game is open, so that this start becomes the game. Otherwise the exit status, once the open game has
/// taken the link, or once `messages` say why it has not.
std::optional<int> handOver(const Platform::InstanceChannel& channel, const std::string& link, std::ostream& messages);

} // namespace SecondStart
