/*
 * Names the numeric error codes of the server protocol as compile-time constants. Each value is
 * written out instead of being counted up, because the number is what travels in a message: names
 * may change here, numbers may not unless the server changes too.
 */
#pragma once

/// What the game server puts into Message::errorCode. The local engine has codes of its own.
namespace FireSocket::Packets::BaseErrorCodes {

// Zero is the value for success, so a non-zero code can be read as a failure.
inline constexpr int ERRCODE_NO_ERROR = 0;
inline constexpr int ERRCODE_USER_ALREADY_LOGGED_IN = 1;
inline constexpr int ERRCODE_USER_KICKED = 2;
inline constexpr int ERRCODE_RESTORE_FROM_BROKEN_GAME = 3;
inline constexpr int ERRCODE_CAN_NOT_UNJOIN = 4;
inline constexpr int ERRCODE_WRONG_USERNAME_PASSWORD = 5;
inline constexpr int ERRCODE_USER_ALREADY_JOINED = 6;
inline constexpr int ERRCODE_CAN_NOT_UNJOIN_WHILE_PLAYING = 7;
inline constexpr int ERRCODE_ROOM_FULL = 8;
inline constexpr int ERRCODE_WRONG_ROOM_PASSWORD = 9;
inline constexpr int ERRCODE_CAN_NOT_UNJOIN_NOT_JOINED = 10;
inline constexpr int ERRCODE_ROOM_DOES_NO_EXIST = 11;
inline constexpr int ERRCODE_ROOM_IS_PLAYING = 12;
inline constexpr int ERRCODE_NOT_LOGGED_IN = 13;
inline constexpr int ERRCODE_NO_GAME = 14;
inline constexpr int ERRCODE_GAME_ALREADY_STARTED = 15;
inline constexpr int ERRCODE_INVALID_COMMAND_PARAMETERS = 16;
// This and the next code lack the ERRCODE_ prefix but belong to the same number range, so a new
// code must not reuse 17 or 18.
inline constexpr int WATCH_FAIL_NO_ROOM = 17;
inline constexpr int WATCH_FAIL_ROOM_NOT_PLAYING = 18;
inline constexpr int ERRCODE_ALREADY_WATCHING_THIS_ROOM = 19;
// The numbering goes from 19 to 21. The value 20 has no name here, and later codes must not be
// moved down to fill the gap.
inline constexpr int ERRCODE_TABLE_CREATION_LOCKED = 21;
inline constexpr int ERRCODE_CONNECT_SERVER_ERROR = 22;
inline constexpr int ERRCODE_UNIMPLEMENTED_COMMAND = 23;
inline constexpr int ERRCODE_ROOM_CREATOR_BLOCKED_YOU = 24;
inline constexpr int ERRCODE_MAX_USERS_EXCEEDED = 25;
inline constexpr int ERRCODE_NOT_ENOUGH_CREDITS = 26;
inline constexpr int ERRCODE_JOINED_TO_LOBBY_TABLE = 27;
inline constexpr int ERRCODE_IP_EXIST = 28;

} // namespace FireSocket::Packets::BaseErrorCodes
