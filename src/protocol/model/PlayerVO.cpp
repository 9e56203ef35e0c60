#include "protocol/model/PlayerVO.h"

namespace Varlo::Model {

namespace {

struct Team {
    const char* letter;
    TeamColor color;
};

Team team(int teamID) {
    switch (teamID) {
    case 1: return {"A", {255, 0, 96, 255}};
    case 2: return {"B", {12, 255, 0, 255}};
    case 3: return {"C", {0, 150, 255, 255}};
    case 4: return {"D", {229, 123, 71, 255}};
    default: return {"", {255, 255, 255, 255}};
    }
}

} // namespace

void PlayerVO::reset() {
    playerID = rank = zovPoints = 0;
    vip = informationCollected = false;
    avatar = username = externalID = "";
}

std::string PlayerVO::getTeamText() const {
    return team(teamID).letter;
}

TeamColor PlayerVO::getTeamColor(int teamID) {
    return team(teamID).color;
}

} // namespace Varlo::Model
