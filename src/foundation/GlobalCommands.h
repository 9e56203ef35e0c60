#pragma once

#include "foundation/VarloBehaviour.h"

/// Invitations to friends games and the notices of tournaments, which can arrive in any scene.
namespace GlobalCommands {

/// Main thread. Other packets are ignored.
void handleCommand(Varlo::Client::VarloBehaviour& scene, const FireSocket::Packets::Packet& packet);

} // namespace GlobalCommands
