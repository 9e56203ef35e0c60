/*
 * Maps team ids 1 to 4 to fixed opaque colours; any other id, 0 included, gives white.
 */
#include "protocol/model/PlayerVO.h"

namespace Varlo::Model {

TeamColor PlayerVO::getTeamColor(int teamID) {
    switch (teamID) {
    case 1: return {255, 0, 96, 255};
    case 2: return {12, 255, 0, 255};
    case 3: return {0, 150, 255, 255};
    case 4: return {229, 123, 71, 255};
    default: return {255, 255, 255, 255};
    }
}

} // namespace Varlo::Model
