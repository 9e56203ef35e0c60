#pragma once

#include "local/LocalSetupScene.h"

/// Sets up a game of one person against robots.
class SoloScene final : public LocalSetupScene {
public:
    explicit SoloScene(Ui::Node scene);

private:
    void selectTab(bool isPlayers);
    void showRobots() const;
    std::string robotLevels() const;
    void onStartClick() override;

    SliderRow robotsSlider{find("RobotsSlider")};
    Ui::Node nameInput = find("NameInputField");
};
