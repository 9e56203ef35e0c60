#pragma once

// The whole vocabulary. A source that needs one topic compiles faster with that header alone.
#include "protocol/Commands.h"
#include "protocol/Packet.h"
#include "protocol/messages/Friends.h"
#include "protocol/messages/Lobby.h"
#include "protocol/messages/Movement.h"
#include "protocol/messages/PlayerAction.h"
#include "protocol/messages/Property.h"
#include "protocol/messages/SpecialField.h"
#include "protocol/messages/Standings.h"
#include "protocol/messages/Tournament.h"
#include "protocol/messages/Trade.h"
#include "protocol/messages/Turn.h"
#include "protocol/messages/WiFi.h"
