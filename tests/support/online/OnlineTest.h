#pragma once

#include "foundation/ModelLocator.h"
#include "support/fixture/GameTest.h"
#include "support/online/StandIns.h"

namespace Support {

/// A test that plays the game against the stand-ins for the game server and the web service.
class OnlineTest : public GameTest, public StandIns {
protected:
    OnlineTest() : StandIns(static_cast<Game&>(*this)) {}

    ModelLocator& model = ModelLocator::getInstance();
};

} // namespace Support
