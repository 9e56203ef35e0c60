#pragma once

namespace Varlo::Server {

// The engine's delays in milliseconds, most of them the time that the board needs to show what happened before the
// next command may follow. The robots and the Wi-Fi answer timer wait on them too.

// The pawn and the dice.
constexpr int DICES_ROLL_MS_DELAY = 3000;
constexpr int PIECE_MOVE_TIME_SECS = 180;
constexpr int PIECE_MOVE_OFFSET_SECS = 150;
/// On a move of more cells than this the pawn does not pause on each.
constexpr int SPEED_MOVE_AFTER_X = 7;
/// The pawn settles before its cell takes effect.
constexpr int LANDING_PAUSE = 300;
constexpr int ARRIVAL_PAUSE = 1000;
constexpr int WALK_TO_PRISON_TIME = 3000;
constexpr int JAIL_OPTIONS_LAG = 100;
constexpr int WIFI_DIE_CHOICE_TIME = 12000;

// Cards, notices and the special places.
constexpr int SEE_CARD_TIMEOUT = 4500;
constexpr int MONEY_SHOWN_AFTER = 1000;
constexpr int SALE_NOTICE_TIME = 2600;
constexpr int RENT_NOTICE_TIME = 4500;
constexpr int OWN_LAND_PAUSE = 1500;
constexpr int SPIN_TIME = 11000;
constexpr int PRIZE_NOTICE_TIME = 2600;
constexpr int PARKING_PAUSE = 1000;
constexpr int SHOT_TIME = 7000;
constexpr int CHOICE_TIME = 15000;
constexpr int ABSENT_PLAYER_CHOICE_TIME = 7000;
constexpr int TORNADO_TIME = 1000;
constexpr int SHOW_TIME = 2500;
constexpr int LONG_SHOW_TIME = 3500;
constexpr int TRAP_SET_AFTER = 2600;
constexpr int TRAP_SHOW_TIME = 4500;

// The turn and the game.
// What follows an announcement comes a moment later, so that it arrives after it.
constexpr int FOLLOW_UP_LAG = 100;
constexpr int FINISH_LAG = 200;
/// Time to look at the board before a robot begins.
constexpr int ROBOT_OPENING_DELAY = 2500;
/// The winning payment is seen first.
constexpr int TARGET_WIN_DELAY = 2000;

// The robots.
constexpr int THINKING_TIME = 500;
constexpr int PAUSE_AFTER_BUILDING = 1200;
constexpr int PAUSE_AFTER_DEAL = 3000;
/// A robot's turn waits this long for a person's answer to its offer.
constexpr int PARKED_TURN_LIMIT = 15000;
constexpr int PAUSE_AFTER_ANSWER = 2500;

// The Wi-Fi answer timer.
/// Seconds that a player has for a turn in a Wi-Fi game.
constexpr int TIME_TO_THINK = 60;
constexpr int AUCTION_MAX_SECONDS = 120;
constexpr int EXTEND_TURN_NO_ROLLED_DELAY = 25000;

constexpr int getDelayByNumMoves(int numMoves) {
    return numMoves * (PIECE_MOVE_TIME_SECS + (numMoves <= SPEED_MOVE_AFTER_X ? PIECE_MOVE_OFFSET_SECS : 0));
}

/// A jump takes as long as three cells, whatever its length.
constexpr int JUMP_TIME = getDelayByNumMoves(3);

} // namespace Varlo::Server
