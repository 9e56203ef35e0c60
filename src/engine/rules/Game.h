/*
 * Holds the parts of the rules for one game together with what they share, so that each part can
 * reach the others through its reference to Game. Options, roster and selfID are the server's own
 * objects, changed in place, so the server must outlive the game. Members are built in the order
 * of their declaration, which therefore matters.
 */
#pragma once

#include "engine/Lists.h"
#include "engine/SinglePlayerServer.h"
#include "engine/Trace.h"
#include "engine/robots/Robots.h"
#include "engine/rules/AnswerTimer.h"
#include "engine/rules/Auction.h"
#include "engine/rules/Broadcasts.h"
#include "engine/rules/Building.h"
#include "engine/rules/Cards.h"
#include "engine/rules/Dice.h"
#include "engine/rules/Ending.h"
#include "engine/rules/Estate.h"
#include "engine/rules/Landing.h"
#include "engine/rules/Marks.h"
#include "engine/rules/Moves.h"
#include "engine/rules/Opening.h"
#include "engine/rules/PlayerActions.h"
#include "engine/rules/Prompt.h"
#include "engine/rules/Rent.h"
#include "engine/rules/Requests.h"
#include "engine/rules/Roulette.h"
#include "engine/rules/SavedGame.h"
#include "engine/rules/StrategyCards.h"
#include "engine/rules/Timers.h"
#include "engine/rules/Trade.h"
#include "engine/rules/Turn.h"
#include "engine/rules/Wheel.h"

namespace Varlo::Server {

/// One game: the parts of the rules, each with its own state, and what they share.
struct Game {
    explicit Game(SinglePlayerServer& host)
        : server(host), options(host.m_options), roster(host.m_roster), selfID(host.m_selfID), clock(host.m_host.clock),
          random(host.m_host.random), timers(clock, host.m_mutex) {}

    SinglePlayerServer& server;
    GameOptions& options;
    // Refers into options, so a change to the options' rules shows here at once.
    RoomRules& rules = options.rules;
    Roster& roster;
    int& selfID;
    Platform::Clock& clock;
    Platform::Random& random;
    // Comes after the clock it is built with and before the parts, so it is destroyed after them.
    Timers timers;
    Estate estate{roster, options.gameType};

    // Each part gets a Game that is still being built. A part's constructor may use what is
    // declared above it, as Ending does with the clock.
    Requests requests{*this};
    Broadcasts broadcasts{*this};
    Opening opening{*this};
    Turn turn{*this};
    Prompt prompt{*this};
    AnswerTimer answerTimer{*this};
    Dice dice{*this};
    Moves moves{*this};
    Landing landing{*this};
    Cards cards{*this};
    Rent rent{*this};
    Auction auction{*this};
    Building building{*this};
    Trade trade{*this};
    PlayerActions actions{*this};
    Marks marks{*this};
    Wheel wheel{*this};
    Roulette roulette{*this};
    StrategyCards strategyCards{*this};
    Ending ending{*this};
    SavedGame savedGame{*this};
    Robots robots{*this};
};

} // namespace Varlo::Server
