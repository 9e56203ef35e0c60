#pragma once

#include "platform/ui/Mesh.h"

#include <string>

/// The shapes of everything that stands on the board. Each stands on Y = 0 and faces +Z.
namespace Toys {

/// A shop pawn on a base of the seat's colour, or for any other id the plain pawn in that colour.
Ui::Mesh pawn(const std::string& pawnID, Ui::Color seatColor);

inline constexpr double DIE_SIDE = 64;
/// Centred. 1 is on top, 2 in front and 3 on the right. An unknown skin is the default one.
Ui::Mesh die(const std::string& diceID);
Ui::Mesh blankDie(Ui::Color color);

Ui::Mesh house();
Ui::Mesh hotel();
Ui::Mesh jailCell(Ui::Vec2 floor);
Ui::Mesh trapPlate();
/// Hinged on the Z axis, lying open towards +X.
Ui::Mesh trapJaw();
Ui::Mesh bed();
Ui::Mesh lightning();
Ui::Mesh torch();
Ui::Mesh tornado();
Ui::Mesh coin();
Ui::Mesh signpost();
Ui::Mesh deck(Ui::Color color);
Ui::Mesh halo();
Ui::Mesh boardSlab(Ui::Color color);

} // namespace Toys
