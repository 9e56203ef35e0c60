#pragma once

#include "support/game/Game.h"

namespace Support {

/// Goes through the tutorial's lessons, up to the second roll, pressing only what the help points at or says.
/// `onHelp` sees each help panel once it has faded in. Throws when the help leaves the pupil with nothing to do.
void followTutorial(Game& game, const std::function<void(const Ui::Node& help)>& onHelp);

} // namespace Support
