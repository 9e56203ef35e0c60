/*
 * Declares how command names are tied to payload classes, together with the names themselves. A
 * PacketType is one row, and PacketTypes is a read-only view over an array of rows that can be
 * searched by name or walked with a range-for. The constants supply the exact text for sending,
 * comparing and building the tables. Because that text is matched exactly, identifier and text are
 * separate matters: renaming a constant is harmless, changing its text breaks the exchange with
 * the peer.
 */
#pragma once

#include "protocol/Message.h"

#include <span>

namespace FireSocket::Packets {

/// A command name and the class that carries it.
struct PacketType {
    // A view, not a copy: the characters must outlive the row, as string literals and the
    // constants below do.
    std::string_view name;
    // A plain function pointer rather than std::function, so that a row can be a compile-time
    // constant. Each call is to give a fresh object, so that two packets of the same kind do not
    // share their data.
    std::shared_ptr<Payload> (*create)();
};

/// A fixed table of packet types that enumerates in the order it was written.
class PacketTypes {
public:
    // Keeps the view and copies no rows, so the array must outlive the table; passing a temporary
    // one would leave it dangling. An empty array is allowed, and then find returns null for each
    // name.
    constexpr explicit PacketTypes(std::span<const PacketType> types) : m_types(types) {}

    /// By exact name; null when there is none.
    const PacketType* find(std::string_view name) const;
    // With end, this lets a range-for visit the rows in array order, including a row that find
    // would not reach because an earlier one has the same name.
    auto begin() const { return m_types.begin(); }
    auto end() const { return m_types.end(); }

private:
    // Constant rows keep users of the table from changing a name or a creator.
    std::span<const PacketType> m_types;
};

/// The command names, spelt as peers expect them. A request class has its name in its own `name`.
namespace Commands {

// The client consumes this one itself to stop its pong deadline, so it does not reach the packet
// handlers. Like the others it is a char array: compare it with a std::string or a
// std::string_view, since == between two arrays compares addresses and not text.
inline constexpr char PONG[] = "pong";
// Some names are written with spaces and others with underscores. Both forms are literal, and
// neither is converted into the other.
inline constexpr char JOIN_TABLE_RESPONSE[] = "join table response";
inline constexpr char NEW_TABLE_RESPONSE[] = "new table response";
inline constexpr char SEARCHING_RESPONSE[] = "searching";
inline constexpr char PLAYER_PROCESSED_RESPONSE[] = "player_processed";
inline constexpr char SEAT_OUT_RESPONSE[] = "seat_out";
inline constexpr char TABLES_RESPONSE[] = "tables";
inline constexpr char FB_NO_ONLINE_RESPONSE[] = "facebook_no_online";
inline constexpr char FB_ONLINE_FRIENDS_RESPONSE[] = "facebook_online_friends";
// Carries the same class as "facebook_online_friends"; only the name tells the two lists apart.
inline constexpr char ONLINE_FRIENDS_RESPONSE[] = "online_friends";
// The prefix here is "fb_", while the names above write "facebook_" in full, so a name cannot be
// derived from its neighbours.
inline constexpr char FB_GAME_ABORTED_RESPONSE[] = "fb_game_aborted";
inline constexpr char FR_GAME_ABORTED_RESPONSE[] = "fr_game_aborted";
inline constexpr char ACCEPT_FB_GAME_RESPONSE[] = "accept_new_fb_game";
inline constexpr char ACCEPT_FR_GAME_RESPONSE[] = "accept_new_fr_game";
// The text is just "message", much more general than the identifier.
inline constexpr char ADMIN_MESSAGE[] = "message";
inline constexpr char ROOM_LOG_MESSAGE[] = "room_log";
inline constexpr char WATCH_RESPONSE[] = "watch_response";
inline constexpr char START_TEAMGAME_RESPONSE[] = "start_teamgame_response";
inline constexpr char UPDATE_TEAMS_RESPONSE[] = "update_teams_response";
inline constexpr char REFRESH_TEAMS[] = "refresh_teams";
inline constexpr char FRIENDSHIP_INVITE[] = "friendship_invite";
inline constexpr char FRIENDSHIP_ANSWER[] = "friendship_answer";
// Also the outer envelope of SendGame: the real command travels inside a packet of this name.
inline constexpr char GAME[] = "game";
inline constexpr char GAME_STARTING[] = "game starting";
inline constexpr char CONNECTION_OVERRIDEN[] = "overriden";
// The same text as PLAYER_PROCESSED_RESPONSE, so a receiver cannot tell which constant was used.
// If one changes, the other has to follow.
inline constexpr char PLAYER_PROCESSED[] = "player_processed";
inline constexpr char CHAT_ROOM_MESSAGE[] = "chat room msg";
inline constexpr char BLUETOOTH_GAME_JOIN[] = "join_bt_game";
inline constexpr char BLUETOOTH_GAME_STARING[] = "bt_game_starting";
// The text begins with "wifi", unlike the "bt" of the constants around it.
inline constexpr char BLUETOOTH_GAME_CONTINUING[] = "wifi_game_continuing";
inline constexpr char BLUETOOTH_GAME_READY[] = "bt_game_ready";
inline constexpr char PLAYERS_INFO_RESPONSE[] = "players_info";
inline constexpr char USER_JOINED_RESPONSE[] = "user_joined";
inline constexpr char USER_LEFT_RESPONSE[] = "user_left";
inline constexpr char JOKE_SOUND[] = "joke_sound";
inline constexpr char TOURNAMENT_STARTING[] = "tournament_starting";
inline constexpr char TOURNAMENT_NOT_STARTING[] = "tournament_not_starting";
inline constexpr char TOURNAMENT_HANGING[] = "tournament_hanging";
inline constexpr char TOURNAMENT_LOST[] = "tournament_lost";
inline constexpr char TOURNAMENT_FINISHED[] = "tournament_finished";
inline constexpr char TOURNAMENT_WAITING[] = "tournament_waiting";
inline constexpr char TOURNAMENT_ONLINE_PLAYERS[] = "tournament_online_players";
inline constexpr char START_RESPONSE[] = "start";
inline constexpr char TRADE_OVER_RESPONSE[] = "trade_over";
inline constexpr char PLAYER_BANKRUPCY_RESPONSE[] = "player_bankrupcy";
inline constexpr char PLAYER_OWNED_LAND_RESPONSE[] = "player_owned_land";
inline constexpr char GAME_OVER_RESPONSE[] = "game_over";
inline constexpr char CHOOSE_DICE_PLEASE[] = "choose_dice_please";
inline constexpr char PLAYER_ROLLED_RESPONSE[] = "player_rolled";
inline constexpr char GOTOLAND_RESPONSE[] = "goto_land";
// Creates the same class as "goto_land", so the packet's name is the only sign of which of the two
// moves is meant.
inline constexpr char GOTOPRISON_RESPONSE[] = "goto_prison";
inline constexpr char MORTAGE_RESPONSE[] = "mortage_response";
inline constexpr char PLAYER_MORTAGED_RESPONSE[] = "player_mortaged";
inline constexpr char PLAYER_SOLD_RESPONSE[] = "player_sold";
inline constexpr char PLAY_OPTIONS_RESPONSE[] = "play_options";
inline constexpr char STRATEGY_PLAY_OPTIONS[] = "strategy_play_options";
inline constexpr char STRATEGY_CARD_PLAYED[] = "strategy_card_played";
inline constexpr char CUSTOM_MAP[] = "custom_map";
inline constexpr char OFFER_RESPONSE[] = "offer_response";
inline constexpr char OFFER_OTHERS_RESPONSE[] = "offer_response_others";
inline constexpr char OFFER[] = "offer";
inline constexpr char PLAYER_BID_RESPONSE[] = "player_bid";
inline constexpr char PAY_RENT_RESPONSE[] = "pay_rent";
// The identifier says turn, the text says round; search for both when following this command.
inline constexpr char FINISH_TURN_PLEASE[] = "finish_round_please";
// The text ends in "please" although the identifier ends in RESPONSE.
inline constexpr char BUY_AUCTION_RESPONSE[] = "buy_auction_please";
inline constexpr char GOBACK_RESPONSE[] = "go_back";
inline constexpr char CHANCE_RESPONSE[] = "player_chance_card";
inline constexpr char CHEST_RESPONSE[] = "player_chest_card";
inline constexpr char UPDATE_PROPERTIES_RESPONSE[] = "update_properties";
inline constexpr char UPDATE_MONEY_RESPONSE[] = "update_money";
inline constexpr char RESTORE_PLAYER_RESPONSE[] = "restore_player";
inline constexpr char RESTORE_IMMUNITIES[] = "restore_immunities";
inline constexpr char CURRENT_PLR_TURN_RESPONSE[] = "current_player_turn";
inline constexpr char PLAYER_WHEELED[] = "player_wheeled";
inline constexpr char PLAYER_SHOOTED[] = "player_shooted";
inline constexpr char SHOOT_PLEASE[] = "shoot_please";
inline constexpr char WHEEL_PLEASE[] = "wheel_please";
inline constexpr char TORNADO_PLEASE[] = "tornado_please";
inline constexpr char TORNADO[] = "tornado";
inline constexpr char IMMUNITY[] = "immunity";
inline constexpr char OLYMPICS_SELECT[] = "olympics_select";
inline constexpr char OLYMPICS[] = "olympics";
inline constexpr char LIGHTING_SELECT[] = "lighting_select";
inline constexpr char LIGHTING[] = "lighting";
inline constexpr char TRAP_BED_SELECT[] = "trap_bed_select";
inline constexpr char TRAP_BED[] = "trap_bed";
// Identifier and text point in opposite directions here: the peer sends "activate_trap_bed", and
// the class created for it is ActivateTrapBedCmd.
inline constexpr char CLEAR_TRAP_BED[] = "activate_trap_bed";
inline constexpr char STRATEGY_CARDS[] = "strategy_cards";
inline constexpr char UPDATE_TIMER[] = "update_timer";
inline constexpr char BID_LAND_RESPONSE[] = "bid_land_response";
inline constexpr char PLAYER_BUILT[] = "player_built";
inline constexpr char OFFER_TRADE_RESPONSE[] = "offer_trade_response";
inline constexpr char GIVE_LAND_RESPONSE[] = "give_land_response";
inline constexpr char BUY_LAND_RESPONSE[] = "buy_land_response";
inline constexpr char COMPLETE_ROUND_RESPONSE[] = "complete_round_response";
inline constexpr char ROLL_DICES_RESPONSE[] = "roll_dices_response";
inline constexpr char BUILD_RESPONSE[] = "build_response";
inline constexpr char SELL_RESPONSE[] = "sell_response";
inline constexpr char WHEEL_RESPONSE[] = "wheel_response";
inline constexpr char SHOOT_RESPONSE[] = "shoot_response";
inline constexpr char HIT_RESPONSE[] = "hit_response";
inline constexpr char IMMUNE_RESPONSE[] = "immune_response";
inline constexpr char OLYMPICS_RESPONSE[] = "olympics_response";
inline constexpr char LIGHTING_RESPONSE[] = "lighting_response";
inline constexpr char TRAP_BED_RESPONSE[] = "trap_bed_response";
// Longer than the identifier suggests: "play_strategy_card_response", not "strategy_response".
inline constexpr char STRATEGY_RESPONSE[] = "play_strategy_card_response";
inline constexpr char CHOOSE_DICE_RESPONSE[] = "choose_dice_response";

/// What a Wi-Fi host sends without keeping it for a resend.
inline constexpr std::array<std::string_view, 2> WiFiDisabledAck{BLUETOOTH_GAME_STARING, BLUETOOTH_GAME_CONTINUING};

/// The incoming commands. Every class here is a Message.
extern const PacketTypes OpCodeToPacketType;
/// The Wi-Fi set-up messages, and the requests that a Wi-Fi host accepts.
extern const PacketTypes OpRequestCodeToPacketType;

} // namespace Commands
} // namespace FireSocket::Packets
