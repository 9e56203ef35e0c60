#pragma once

#include "Sound.h"

/// The effects, dry and at no particular loudness.
namespace Sounds {

// Pawns, dice and cards
Sound step();
Sound hoofStep();
Sound diceRoll();
Sound cardFlip();
Sound strategyCard();

// Money and houses
Sound cashIn();
Sound coinDrop();
Sound mortgage();
Sound unmortgage();
Sound build();
Sound sell();

// Jail
Sound siren();
Sound jailDown();
Sound jailUp();

// The wheel and the roulette
Sound wheelTick();
Sound wheelWindUp();
Sound chamberLoaded();
Sound corkPop();
Sound luckyClick();

// Special places
Sound trainRide();
Sound tornado();
Sound shield();
Sound thunder();
Sound trapSet();
Sound trapClose();
Sound trapOpen();
Sound bedSet();

// Jingles
Sound myTurn();
Sound gameOpens();
Sound achievement();
Sound happyResult();
Sound sadResult();
Sound stadiumFanfare();
Sound gameOver();
Sound tournamentOver();

// Jokes
Sound laugh();
Sound chuckle();
Sound giggle();
Sound sob();

} // namespace Sounds
