/*
 * Picks one sentence for each known refusal code and translates it at the time of the call.
 * Nothing is stored, and the lobby passes the result straight to a popup.
 */
#include "online/rooms/JoinErrors.h"

#include "foundation/core/Texts.h"
#include "protocol/BaseErrorCodes.h"

std::string joinErrorText(int errorCode) {
    using namespace FireSocket::Packets::BaseErrorCodes;
    switch (errorCode) {
    case ERRCODE_ROOM_DOES_NO_EXIST: return Texts::get("Room does not exist. Cant join");
    case ERRCODE_ROOM_FULL: return Texts::get("Room is full. Probably somebody joined just before you");
    case ERRCODE_WRONG_ROOM_PASSWORD: return Texts::get("Wrong password");
    case ERRCODE_ROOM_IS_PLAYING: return Texts::get("Room is now playing. Please pick another one");
    case ERRCODE_USER_ALREADY_JOINED: return Texts::get("You are already joined here");
    case ERRCODE_IP_EXIST:
        return Texts::get("Cannot join this room. Your IP address is already joined in this room. This is considered "
                          "CHEATING. To play on the same network - make 2 players game or play in facebook/Steam game");
    case ERRCODE_ROOM_CREATOR_BLOCKED_YOU:
        return Texts::get("Cant join this room because the room creator has blocked you");
    case ERRCODE_NOT_ENOUGH_CREDITS:
        return Texts::get("Cant join this room because it has bet and you do not have credits");
    // Success ends up here too, so a caller has to test for it first, as the lobby does, and must
    // not read the empty string as proof of a seat.
    default: return "";
    }
}
