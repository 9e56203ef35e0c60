/*
 * Reads and moves the slider of whichever tab is open, as told by the node's isTeams property. The
 * team slider counts pairs, so 3 means 6 players.
 */
#include "setup/SeatsForm.h"

SeatsForm::SeatsForm(Ui::Node node) : Component(std::move(node)) {
    for (const auto& [header, isPlayers] : {std::pair("PlayersTabBtn", true), std::pair("TeamsTabBtn", false)}) {
        // Looks up onTabClick at the moment of the click, so a handler assigned later still takes
        // effect.
        onClick(header, [this, isPlayers = isPlayers] { onTabClick(isPlayers); });
    }
    playersSlider.onChange([this] { onCountChange(); });
    teamsSlider.onChange([this] { onCountChange(); });
}

bool SeatsForm::isTeams() const {
    return node().get("isTeams").toBool();
}

int SeatsForm::selectedNumPlayers() const {
    return isTeams() ? 2 * teamsSlider.value() : playersSlider.value();
}

void SeatsForm::select(int numPlayers) const {
    if (isTeams())
        teamsSlider.setValue(numPlayers / 2);
    else
        playersSlider.setValue(numPlayers);
}

void SeatsForm::selectTab(bool isPlayers) const {
    node().set("isTeams", !isPlayers);
}
