/*
 * Holds the two tables that map a command name to a function creating an empty payload object of
 * the matching class. Reading a packet starts with a name, which find looks up; the create
 * function of the row found then gives the object to fill. Incoming commands pair a constant from
 * the header with a class, while requests take the name from the class itself. Both tables are
 * built at compile time and do not change afterwards, so they can be read from several threads
 * without a lock.
 */
#include "protocol/Commands.h"

#include "protocol/Messages.h"

#include <algorithm>

namespace FireSocket::Packets {

// Compares the names one by one from the start, by full content and with regard to case: "pong" is
// found, "Pong" is not. If a name stood in two rows, the first would win, and the second would
// show up only when the table is enumerated. The cost grows with the number of rows.
const PacketType* PacketTypes::find(std::string_view name) const {
    const auto found = std::ranges::find(m_types, name, &PacketType::name);
    // The pointer leads into the array behind the span, not to a copy, so it stays valid as long
    // as that array does. For the two tables below that is the whole run of the program.
    return found == m_types.end() ? nullptr : &*found;
}

namespace Commands {
namespace {

// Creates a default-constructed T and hands it over as a Payload. The shared pointer is made from
// a Payload pointer and therefore deletes through one, so T must derive from Payload, and Payload
// needs a virtual destructor for the T part to be destroyed.
template <class T>
std::shared_ptr<Payload> make() {
    // One kind of control block for all the classes keeps this file quick to compile.
    return std::shared_ptr<Payload>(static_cast<Payload*>(new T));
}

// A table row made from the class alone. T::name must be a compile-time constant that converts to
// a string view, and it must keep the spelling the peer uses, since the row has no other source
// for it.
template <class T>
constexpr PacketType request{T::name, make<T>};

// A command is recognised only if it has a row here; a constant in the header is not enough.
// Several names may share a class: "goto_land" and "goto_prison" both create a GoToLandCmd, so
// code that must tell them apart has to look at the packet's name. Rows with plain Message create
// no class of their own and carry just what Message holds. The last three rows spell their names
// in place instead of using a constant. Each class must be a Message, because the client reads the
// timeout of whatever arrives.
constexpr PacketType INCOMING[] = {
    {PONG, make<PongCmd>},
    {JOIN_TABLE_RESPONSE, make<JoinTableResponseCmd>},
    {NEW_TABLE_RESPONSE, make<NewTableResponseCmd>},
    {SEARCHING_RESPONSE, make<SearchingCmd>},
    {PLAYER_PROCESSED_RESPONSE, make<PlayerProcessedCmd>},
    {SEAT_OUT_RESPONSE, make<SeatOutResponseCmd>},
    {TABLES_RESPONSE, make<TablesCmd>},
    {FB_NO_ONLINE_RESPONSE, make<Message>},
    {FB_ONLINE_FRIENDS_RESPONSE, make<FBOnlineFriendsCmd>},
    {ONLINE_FRIENDS_RESPONSE, make<FBOnlineFriendsCmd>},
    {FB_GAME_ABORTED_RESPONSE, make<FBGameAbortedCmd>},
    {FR_GAME_ABORTED_RESPONSE, make<FBGameAbortedCmd>},
    {ACCEPT_FB_GAME_RESPONSE, make<FBGameResponseCmd>},
    {ACCEPT_FR_GAME_RESPONSE, make<FRGameResponseCmd>},
    {ADMIN_MESSAGE, make<AdminMessage>},
    {ROOM_LOG_MESSAGE, make<RoomLogMessage>},
    {WATCH_RESPONSE, make<WatchResponseCmd>},
    {START_TEAMGAME_RESPONSE, make<Message>},
    {UPDATE_TEAMS_RESPONSE, make<Message>},
    {REFRESH_TEAMS, make<RefreshTeamsCmd>},
    {FRIENDSHIP_INVITE, make<FriendshipInviteCmd>},
    {FRIENDSHIP_ANSWER, make<FriendshipAnswerCmd>},
    {GAME, make<Message>},
    {GAME_STARTING, make<GameStartingCmd>},
    {CONNECTION_OVERRIDEN, make<OverridenCmd>},
    {CHAT_ROOM_MESSAGE, make<ChatRoomCmd>},
    {PLAYERS_INFO_RESPONSE, make<PlayersInfoCmd>},
    {USER_JOINED_RESPONSE, make<UserJoinedCmd>},
    {USER_LEFT_RESPONSE, make<UserLeftCmd>},
    {JOKE_SOUND, make<JokeCmd>},
    {TOURNAMENT_STARTING, make<TournamentStartingCmd>},
    {TOURNAMENT_NOT_STARTING, make<TournamentNotStartingCmd>},
    {TOURNAMENT_HANGING, make<TournamentHangingCmd>},
    {TOURNAMENT_LOST, make<TournamentLostCmd>},
    {TOURNAMENT_FINISHED, make<TournamentFinishedCmd>},
    {TOURNAMENT_WAITING, make<TournamentWaitingCmd>},
    {TOURNAMENT_ONLINE_PLAYERS, make<TournamentOnlinePlayersCmd>},
    {START_RESPONSE, make<StartCmd>},
    {TRADE_OVER_RESPONSE, make<TradeOverCmd>},
    {PLAYER_BANKRUPCY_RESPONSE, make<PlayerBankrupcyCmd>},
    {PLAYER_OWNED_LAND_RESPONSE, make<PlayerOwnedLandCmd>},
    {GAME_OVER_RESPONSE, make<GameOverCmd>},
    {CHOOSE_DICE_PLEASE, make<ChooseDicePleaseCmd>},
    {PLAYER_ROLLED_RESPONSE, make<PlayerRolledCmd>},
    {GOTOLAND_RESPONSE, make<GoToLandCmd>},
    {GOTOPRISON_RESPONSE, make<GoToLandCmd>},
    {MORTAGE_RESPONSE, make<MortageResponseCmd>},
    {PLAYER_MORTAGED_RESPONSE, make<PlayerMortagedCmd>},
    {PLAYER_SOLD_RESPONSE, make<PlayerSoldCmd>},
    {PLAY_OPTIONS_RESPONSE, make<PlayOptionsCmd>},
    {STRATEGY_PLAY_OPTIONS, make<StrategyPlayOptions>},
    {STRATEGY_CARD_PLAYED, make<StrategyCardPlayedCmd>},
    {OFFER_RESPONSE, make<OfferResponseCmd>},
    {OFFER_OTHERS_RESPONSE, make<OfferOthersCmd>},
    {OFFER, make<OfferCmd>},
    {PLAYER_BID_RESPONSE, make<PlayerBidCmd>},
    {PAY_RENT_RESPONSE, make<PayRentCmd>},
    {FINISH_TURN_PLEASE, make<FinishTurnCmd>},
    {BUY_AUCTION_RESPONSE, make<BuyAuctionCmd>},
    {GOBACK_RESPONSE, make<GoBackCmd>},
    {CHANCE_RESPONSE, make<PlayerChanceCardCmd>},
    {CHEST_RESPONSE, make<PlayerChestCardCmd>},
    {UPDATE_PROPERTIES_RESPONSE, make<UpdatePropertiesCmd>},
    {UPDATE_MONEY_RESPONSE, make<UpdateMoneyCmd>},
    {RESTORE_PLAYER_RESPONSE, make<RestorePlayerCmd>},
    {RESTORE_IMMUNITIES, make<ImmunityRestoreCmd>},
    {CURRENT_PLR_TURN_RESPONSE, make<CurrentPlayerCmd>},
    {PLAYER_WHEELED, make<PlayerWheeled>},
    {PLAYER_SHOOTED, make<PlayerShooted>},
    {SHOOT_PLEASE, make<ShootPleaseCmd>},
    {WHEEL_PLEASE, make<WheelPleaseCmd>},
    {TORNADO_PLEASE, make<TornadoPlease>},
    {TORNADO, make<Tornado>},
    {IMMUNITY, make<ImmunityCmd>},
    {OLYMPICS_SELECT, make<OlympicSelectCmd>},
    {OLYMPICS, make<OlympicsCmd>},
    {LIGHTING_SELECT, make<LightingSelectCmd>},
    {LIGHTING, make<LightingCmd>},
    {TRAP_BED_SELECT, make<TrapBedSelectCmd>},
    {TRAP_BED, make<TrapBedCmd>},
    {CLEAR_TRAP_BED, make<ActivateTrapBedCmd>},
    {UPDATE_TIMER, make<UpdateTimer>},
    {BID_LAND_RESPONSE, make<BidLandResponseCmd>},
    {PLAYER_BUILT, make<PlayerBuiltCmd>},
    {OFFER_TRADE_RESPONSE, make<OfferTradeRespMessageCmd>},
    {GIVE_LAND_RESPONSE, make<GiveLandResponseCmd>},
    {BUY_LAND_RESPONSE, make<BuyLandResponseCmd>},
    {COMPLETE_ROUND_RESPONSE, make<CompleteRoundResponseCmd>},
    {ROLL_DICES_RESPONSE, make<RollDicesResponseCmd>},
    {BUILD_RESPONSE, make<BuildResponseCmd>},
    {SELL_RESPONSE, make<SellResponseCmd>},
    {WHEEL_RESPONSE, make<WheelResponseCmd>},
    {SHOOT_RESPONSE, make<ShootResponseCmd>},
    {HIT_RESPONSE, make<HitResponseCmd>},
    {IMMUNE_RESPONSE, make<ImmuneResponseCmd>},
    {OLYMPICS_RESPONSE, make<OlympicsResponseCmd>},
    {LIGHTING_RESPONSE, make<LightingResponseCmd>},
    {TRAP_BED_RESPONSE, make<TrapBedResponseCmd>},
    {STRATEGY_RESPONSE, make<StrategyPlayResponseCmd>},
    {CHOOSE_DICE_RESPONSE, make<Message>},
    {"welcome", make<WelcomeMessage>},
    {"testgame", make<TestGameCmd>},
    {"chunk_cmd", make<ChunkCmd>},
};

// Kept apart from the incoming table, so a name is looked up only among the requests and could
// stand in both tables with different classes. The set-up messages come first and the player
// requests follow, and enumeration keeps that order. To add a request, give its class a name and
// put a row here.
constexpr PacketType REQUESTS[] = {
    request<BluetoothGameReady>,
    request<JoinBluetoothGame>,
    request<BluetoothGameStarting>,
    request<BluetoothGameContinuing>,
    request<CompleteRoundRequestCmd>,
    request<ChatRoomRequestCmd>,
    request<BuyLandRequestCmd>,
    request<BidLandRequestCmd>,
    request<GiveLandRequestCmd>,
    request<JailEscapeRequestCmd>,
    request<RollDicesRequestCmd>,
    request<BuildRequestCmd>,
    request<SellRequestCmd>,
    request<MortageRequestCmd>,
    request<TravelRequestCmd>,
    request<JokeRequestCmd>,
    request<TradeOfferRequestCmd>,
    request<TradeAnswerRequestCmd>,
    request<ChooseDiceRequestCmd>,
    request<WheelRequest>,
    request<ShootRequest>,
    request<HitRequestCmd>,
    request<ImmuneRequestCmd>,
    request<OlympicsRequestCmd>,
    request<LightingRequestCmd>,
    request<TrapBedRequestCmd>,
    request<PlayStrategyCardRequestCmd>,
};

} // namespace

// constinit makes the compiler refuse any initialisation at run time, so start-up code in other
// source files can use the tables without depending on the order of static initialisers. The
// header's extern declaration gives these const objects external linkage.
constinit const PacketTypes OpCodeToPacketType(INCOMING);
// Only a view of the array is stored, which is sound because the array has static storage.
constinit const PacketTypes OpRequestCodeToPacketType(REQUESTS);

} // namespace Commands
} // namespace FireSocket::Packets
