#pragma once

#include "foundation/Scenes.h"
#include "foundation/core/Utils.h"
#include "meta/outreach/SharePanel.h"
#include "online/rooms/RoomScene.h"

/// A room while its seats fill. The server starts the game, or in a team room the creator does.
class WaitingOpenScene final : public RoomScene {
public:
    explicit WaitingOpenScene(Ui::Node scene);

    void leaveForInvitation(std::function<void()> follow) override {
        unjoin();
        follow();
    }

private:
    void handleCommand(const Packet& packet) override;
    void invalidateTable(const Table& room);
    void showSeats() const;
    void proposeTeams() const;
    void onRefreshTeams(const FireSocket::Packets::RefreshTeamsCmd& assignment) const;
    void onStartRefused(int errorCode);
    void updateStartButton() const;

    Ui::Node seat(int index) const { return find("Player" + std::to_string(index + 1)); }
    int numSeats() const;
    /// The ids of the seated players, and the teams that their seats show.
    std::vector<int> playerIDs() const;
    std::vector<int> teams() const;

    void onAddRobotClick();
    void onStartClick();
    void onExitClick();
    /// Escape does not give up the seat; the back button does.
    void onBackClick() override {}
    void unjoin() const;

    const int roomID = Utils::parseInt(Scenes::getParam("roomID"));
    const bool isJustCreatedTeamGame = Scenes::getFlag("isTeam") && Scenes::getFlag("justCreated");
    std::optional<Table> currentTable;
    int addedRobots = 0;
    bool startRequested = false;

    Ui::Node startButton = find("TeamStartButton");
    Ui::Node addRobot = find("AddRobotButton");
    SharePanel invitePanel{node().instantiate("SharePanel")};
};
