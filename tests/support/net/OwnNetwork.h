#pragma once

#include <string>

/// For tests that need real network adapters: they make them in a network namespace that sees nothing of this
/// machine's network, where the Wi-Fi lobby may broadcast.
namespace Support::OwnNetwork {

enum class Entry { Made, Refused, Failed };

/// Moves this process into a user and a network namespace of its own, as their root. Refused where this user may not
/// make them; any other failure is a fault.
Entry enter();
/// Runs a command of the system's network tools, which may live in the administrator's folders.
bool shell(const std::string& command);
/// Waits up to ten seconds until `ip link show` of the adapter says the state ("state UP", "NO-CARRIER").
bool awaitLink(const std::string& adapter, const std::string& state);

} // namespace Support::OwnNetwork
