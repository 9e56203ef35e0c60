#pragma once

#include "setup/SliderRow.h"

/// The two tabs that choose the number of players: 2 to 8 alone, or 4, 6 or 8 in teams.
class SeatsForm final : public Ui::Component {
public:
    explicit SeatsForm(Ui::Node node);

    bool isTeams() const;
    int selectedNumPlayers() const;

    /// Moves the slider of the open tab as near to that many players as it goes.
    void select(int numPlayers) const;
    void selectTab(bool isPlayers) const;

    /// A tab header was clicked, that of the open tab too. Unless replaced, this opens the tab.
    std::function<void(bool isPlayers)> onTabClick = [this](bool isPlayers) { selectTab(isPlayers); };
    /// A slider reached another step.
    std::function<void()> onCountChange = [] {};

private:
    SliderRow playersSlider{find("PlayersSlider")};
    SliderRow teamsSlider{find("TeamsSlider")};
};
