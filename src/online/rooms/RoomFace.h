#pragma once

#include "platform/ui/Node.h"
#include "protocol/messages/Lobby.h"

/// How a room is described, in a row of the list and in the waiting room.
namespace RoomFace {

/// Fills "BoardImage", "LockedImage", "ClockImage" and the RuleMarks below that object.
void show(const Ui::Node& face, const FireSocket::Packets::Table& room);

bool isKnownBoard(const std::string& boardID);
/// The id itself, printable, for a board that this version lacks.
std::string boardName(const std::string& boardID);
/// "B" and the board's number; empty for a board without one.
std::string boardNumber(const std::string& boardID);
/// 1500 is "1.5k".
std::string convertMoney(int money);
/// 90 is "90", 120 is "2 m".
std::string convertTime(int seconds);

} // namespace RoomFace
