#pragma once

#include "protocol/Packet.h"

namespace FireSocket {

/// Decodes one frame from the game server. Nothing, after a trace line, for a frame that is not JSON, names no known
/// command or does not fit that command's class.
std::optional<Packets::Packet> ToPacket(std::string_view frame);

/// As much of a frame as is worth a place in the trace log.
std::string frameExcerpt(std::string_view frame);

} // namespace FireSocket
