#pragma once

#include "online/rooms/RoomFilters.h"
#include "online/rooms/RoomScene.h"

/// The list of rooms that the player can join, or go back to.
class ShowRoomsSceneDesktop final : public RoomScene {
public:
    explicit ShowRoomsSceneDesktop(Ui::Node scene);

private:
    void handleCommand(const Packet& packet) override;
    void OnSceneExit() override;
    void requestTables();
    void invalidateTables();
    void addRow(const Table& room, bool striped);
    bool sitsIn(const Table& room) const;

    void onRowClick(const Table& room, const Ui::Node& button);
    void askForPassword(int roomID);
    void onReJoinClick(const Table& room);

    Ui::Node refreshButton = find("RefreshButton");
    Ui::Node tablesCanvas = find("TablesCanvas");
    Ui::Node waitingCanvas = find("WaitingCanvas");
    RoomFilters filters{node(), [this] { invalidateTables(); }};
    /// The last reply's rooms that have a seat for the player, in display order.
    std::vector<Table> tables;
};
