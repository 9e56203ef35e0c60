/*
 * Finds its combo boxes and reset button by name when it is built, answers room by room whether a
 * table passes, and holds the callback with which the owner redraws its list.
 */
#pragma once

#include "platform/ui/Component.h"
#include "protocol/messages/Lobby.h"

/// The choices and switches that narrow the room list.
class RoomFilters final : public Ui::Component {
public:
    RoomFilters(Ui::Node scene, std::function<void()> onChange);

    bool tablesFilterFunction(const FireSocket::Packets::Table& room) const;
    void onResetClick();

private:
    void onFilterChange();

    Ui::Node boardsCombo = find("BoardsComboBox");
    Ui::Node playersCombo = find("PlayersComboBox");
    Ui::Node passwordCombo = find("PasswordComboBox");
    Ui::Node resetButton = find("ResetButton");
    const std::function<void()> m_onChange;
};
