#pragma once

#include "support/game/Game.h"

/// Devices on one bridge, each in a network namespace and a process of its own, so that their broadcasts reach nothing
/// else. Their frames keep step with each other.
namespace BridgedNetwork {

/// One run of the game. Its result is what it has to report; it may also throw, or kill its process.
using Life = std::function<std::string(Support::Game& game)>;
/// The runs of one device, one after the other, at one address.
using Device = std::vector<Life>;

/// What each device reported last. Nothing where this user may not make namespaces. A bad network loses, doubles and
/// reorders a twentieth of the datagrams each.
std::optional<std::vector<std::string>> run(const std::vector<Device>& devices, bool isBad);

} // namespace BridgedNetwork
