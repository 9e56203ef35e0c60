#pragma once

#include "engine/Constants.h"
#include "local/LocalSetupScene.h"

#include <array>

/// Sets up a game of several people on one device. Robots take the last seats.
class PassToPlayScene final : public LocalSetupScene {
public:
    explicit PassToPlayScene(Ui::Node scene);

private:
    void selectTab(bool isPlayers);
    void seatRobots(int numRobots);
    void showSeats();
    int numPeople() const { return seats.selectedNumPlayers() - numRobotsSlider.value(); }
    Ui::Node nameField(int seat) const;
    void onStartClick() override;

    SliderRow numRobotsSlider{find("RobotsNumSlider")};
    /// Kept apart from the fields, so that a robot taking a seat for a moment does not wipe a name.
    std::array<std::string, Varlo::Server::MAX_PLAYERS> m_peopleNames;
};
