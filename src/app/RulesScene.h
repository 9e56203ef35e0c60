#pragma once

#include "foundation/VarloBehaviour.h"

/// The rules in the player's language, with the way to the video and to the tutorial.
class RulesScene final : public Varlo::Client::VarloBehaviour {
public:
    explicit RulesScene(Ui::Node scene);

private:
    void onBackClick() override;
};
