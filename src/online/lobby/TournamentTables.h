#pragma once

#include "platform/ui/Component.h"

/// Shows the running tournament tables of the client model, and who waits for one. `owner` hosts the watch buttons.
void invalidateTournaments(Ui::Component& owner, const Ui::Node& panel);
