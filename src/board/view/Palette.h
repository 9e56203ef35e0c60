/*
 * Fixed RGB colours shared by the toy meshes and the drawn card; as inline constants they can be
 * included by many source files without clashing when linked.
 */
#pragma once

#include "platform/ui/Geometry.h"

/// The theme's colours, for painting toys.
namespace Palette {

// Pawns use it for their outlines as well as for eyes.
inline constexpr Ui::Color INK{35, 40, 75};
inline constexpr Ui::Color WHITE{255, 255, 255};
inline constexpr Ui::Color CREAM{255, 246, 227};
inline constexpr Ui::Color SUN{255, 194, 51};
inline constexpr Ui::Color TANGERINE{255, 138, 61};
inline constexpr Ui::Color CORAL{242, 84, 91};
inline constexpr Ui::Color LEAF{61, 190, 108};
inline constexpr Ui::Color SKY{63, 162, 247};
inline constexpr Ui::Color PLUM{142, 91, 217};
inline constexpr Ui::Color PINK{255, 126, 182};
inline constexpr Ui::Color WOOD{184, 122, 70};
inline constexpr Ui::Color STEEL{160, 168, 196};
inline constexpr Ui::Color CHARCOAL{70, 76, 112};

} // namespace Palette
