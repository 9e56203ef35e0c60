/*
 * Holds the messages to their text on the wire. Literal texts fix field order, nulls and defaults
 * for a selection of messages, while a round trip through text and back covers the classes in the
 * two registries, first as created and then with their fields filled by an archive that pretends
 * to read. The registries are also checked for size, duplicate names and a name that they share.
 * The last tests turn money into whole numbers and property rows into cards of the game's model.
 */
#include "protocol/Messages.h"
#include "protocol/WrapSerializer.h"

#include <gtest/gtest.h>
#include <set>

using namespace FireSocket::Packets;
using WrapSerializer::Serialize;

namespace {

TEST(Messages, TheTextIsWhatPeersExpect) {
    // The packets below take the addresses of these objects, so they are named and outlive the
    // building of the texts. An empty message is written as {}, a null pointer as null.
    const OutPacketMessage nothing;
    const OutPacket roll(RollDicesRequestCmd::name, nullptr, 42);
    const JoinBluetoothGame join("Ana", 9, "hat", "red", 3);
    // The opening that many messages share; the fields and the brace are added where it is used.
    const std::string ok = R"({"errorCode":0,"timeout":0,)";
    const std::string noExtras = R"("extras":{"pawn":"","dice":"","PS4_OnlineID":"","house":""})";
    // Argument order is not always text order: BidLandRequestCmd takes the price before the land,
    // and the last two lists are give and get in TradeOfferRequestCmd but get and give in
    // OfferCmd. StartTeamGameRequest splits its pairs into two lists that match by position, so
    // player 15 is in team 2 and player 12 in team 1. Friends' ids go out as text, players' ids as
    // numbers.
    const std::pair<std::string, std::string> cases[] = {
        {Serialize(OutPacket("get tables", &nothing, 0)), R"({"name":"get tables","message":{},"to_room_id":0})"},
        {Serialize(OutPacket("game", &roll, 0)),
         R"({"name":"game","message":{"name":"roll_dices_request","message":null,"to_room_id":42},"to_room_id":0})"},
        {Serialize(OutPacketBluetooth(join.name, &join, 1)),
         R"({"name":"join_bt_game","message":)" + ok +
             R"("clientWiFiVersion":3,"playerID":9,"nick":"Ana","pawnID":"hat","diceID":"red"},"to_room_id":1})"},
        {Serialize(BluetoothGameReady()), R"({"gameType":null})"},
        {Serialize(BluetoothGameContinuing()), ok + R"("gameType":"regular","success":false,"serverWiFiVersion":0})"},
        {Serialize(NewPlayer()),
         R"({"nickname":null,"id":0,"avatar":null,"elo":0,"externalID":null,"gender":null,"version":null,)"
         R"("credits":0,"client":null,"lang":null,"vip":false,"xp":0,"oauth_token":null})"},
        {Serialize(Ready(57, {})), R"({"roomID":0,"to_room_id":57,)" + noExtras + "}"},
        {Serialize(JoinTable(5, "join", "")), R"({"action":"join","roomID":5,"password":""})"},
        {Serialize(NewTable("regular", 4, "", true, {.startMoney = 1500, .thinkTime = 30})),
         R"({"gameType":"regular","numPlayers":4,"password":"","isTeam":true,"customData":{"startMoney":1500,)"
         R"("receiveRentInJail":false,"isFastGame":false,"preboughtLands":false,"profitFreeParking":false,)"
         R"("speedDice":false,"auctionMode":false,"strategyCards":false,"capitalWin":0,"rentalWin":0,"thinkTime":30}})"},
        {Serialize(NewFBTable({{5000000000}}, "regular", {})),
         R"({"gameType":"regular","players":[{"id":5000000000}],"customData":{"startMoney":0,"receiveRentInJail":false,)"
         R"("isFastGame":false,"preboughtLands":false,"getPaidOnParking":false,"profitFreeParking":false,)"
         R"("speedDice":false,"XboxLobbyID":null,"auctionMode":false,"strategyCards":false,"capitalWin":0,"rentalWin":0}})"},
        {Serialize(StartTeamGameRequest(3, {{15, 2}, {12, 1}})), R"({"roomID":3,"playerIDs":[15,12],"teams":[2,1]})"},
        {Serialize(GetOnlineFacebookFriends({10, 20})),
         R"({"ids":[{"online":0,"client":null,"id":"10"},{"online":0,"client":null,"id":"20"}]})"},
        {Serialize(PlayersInfoCmd({{.id = 9, .nickname = "Ana"}}, "regular")),
         ok + R"("playersInfo":[{"id":9,"nickname":"Ana","externalID":null,"gender":null,"vip":false,"client":null,)" +
             R"("avatar":null,)" + noExtras + R"(,"rank":0,"language":null}],"gameType":"regular"})"},
        {Serialize(StartCmd()),
         ok + R"("timeToThink":0,"places":null,"startMoney":0,"pawns":[],"teams":null,"playerColors":null,)"
              R"("speedMoveAfter":0,"jailRent":false,"preboughtLands":false,"isFastGame":false,"speedDice":false,)"
              R"("auctionMode":false,"strategyCards":false,"capitalWin":0,"rentalWin":0,"isTeams":false})"},
        {Serialize(RestorePlayerCmd(0, true, false)), ok + R"("time":0.0,"hasImmunity":true,"somebodyInJail":false})"},
        {Serialize(GoToLandCmd(9, 10, true, 4500)),
         R"({"errorCode":0,"timeout":4500,"playerID":9,"landID":10,"isJail":true})"},
        {Serialize(BidLandRequestCmd(120, 3)), R"({"landID":3,"bidPrice":120})"},
        {Serialize(UpdateMoneyCmd({{9, 1500, false, 20}}, 50)),
         ok + R"("players":[{"playerID":9,"money":1500.0,"bancrpted":false,"rents":20}],"freeParkingMoney":50})"},
        {Serialize(TradeOfferRequestCmd(10, 100, 0, {}, {12})),
         R"({"playerID":10,"pay":100,"receive":0,"give":[],"get":[12]})"},
        {Serialize(OfferCmd(9, 10, 0, 100, {}, {12})),
         ok + R"("fromPlayer":9,"toPlayer":10,"pay":0,"receive":100,"get":[],"give":[12]})"},
        {Serialize(PlayerShooted()), ok + R"("isAlive":true,"numBullets":"000001"})"},
        {Serialize(StrategyCardPlayedCmd()), ok + R"("playerID":0,"cardID":""})"},
    };
    for (const auto& [written, expected] : cases)
        EXPECT_EQ(written, expected);
}

/// Gives every member, at any depth, a value of its own.
class Filler final : public Wire::Archive {
public:
    // Posing as a reader makes the transfer take over the values that the overloads below assign.
    bool isReading() const override { return true; }
    // Names and positions do not matter here; the call goes straight into the slot, which comes
    // back to one of the scalar overloads or goes a level deeper.
    void member(std::string_view, Wire::Slot value) override { value.transfer(*this); }
    void element(std::size_t, Wire::Slot value) override { value.transfer(*this); }
    // Flipped and not set, so that a member whose default is true changes too.
    void scalar(bool& value) override { value = !value; }
    void scalar(int& value) override { value = ++m_last; }
    // Beyond 32 bits, so a member that passes through an int on its way would lose its value.
    void scalar(std::int64_t& value) override { value = 5000000000 + ++m_last; }
    // Thirds such as 1/3 have no finite decimal form, so the round trip meets numbers that text
    // can only approximate.
    void scalar(float& value) override { value = static_cast<float>(++m_last) / 3; }
    void scalar(double& value) override { value = ++m_last / 3.0; }
    // The accent takes two bytes in UTF-8 and the quote must be escaped in JSON.
    void scalar(std::string& value) override { value = "é\"" + std::to_string(++m_last); }
    // The keys are not in alphabetical order and 1.50 ends in a zero, details that a node might
    // lose on its way.
    void scalar(JsonNode& value) override { value = JsonNode::parse(R"({"b":[1.50,"x",true],"a":{}})"); }
    // Reports that nothing is null, so that optional members are filled as well.
    bool null(bool) override { return false; }
    // Two elements, whatever length is asked about, give a list more than one value to keep in
    // order.
    std::size_t beginList(std::size_t) override { return 2; }
    // The caller gets a reference, so the empty list of keys is a member and not a local.
    const std::vector<std::string>& beginObject() override { return m_noKeys; }
    [[noreturn]] void fail(std::string_view problem) const override { throw JsonError(std::string(problem)); }

private:
    // Raised before use, so the first number is 1 and none equals a default of 0. Numbers and
    // strings share it, which keeps their values apart.
    int m_last = 0;
    std::vector<std::string> m_noKeys;
};

void expectRoundTrip(const Payload& payload, const PacketType& type) {
    // Comparing texts spares the classes an equality operator. A field that is written but not
    // read back returns with its default and changes the second text.
    const std::string text = Serialize(payload);
    EXPECT_EQ(Serialize(*WrapSerializer::DeserializeObject(JsonNode::parse(text), type)), text) << type.name;
}

TEST(Messages, EveryRegisteredClassSurvivesARoundTrip) {
    for (const PacketTypes& table : {Commands::OpCodeToPacketType, Commands::OpRequestCodeToPacketType}) {
        for (const PacketType& type : table) {
            const auto payload = type.create();
            // The first pass covers nulls and empty lists. It cannot notice a field that is not
            // read, since the default looks the same, so the filled payload follows.
            expectRoundTrip(*payload, type);
            Filler filler;
            Wire::transfer(filler, *payload);
            expectRoundTrip(*payload, type);
        }
    }
}

TEST(Messages, TheRegistriesAreCompleteAndKeepCommandsAndRequestsApart) {
    // A name registered twice collapses in the set and makes the count fall short.
    std::set<std::string_view> commands, requests;
    for (const PacketType& type : Commands::OpCodeToPacketType) {
        commands.insert(type.name);
        EXPECT_TRUE(type.create()->as<Message>()) << type.name;
    }
    for (const PacketType& type : Commands::OpRequestCodeToPacketType)
        requests.insert(type.name);
    EXPECT_EQ(commands.size(), 103U);
    EXPECT_EQ(requests.size(), 27U);
    // The name is in both tables with a different class in each, so a name alone does not settle
    // the type.
    EXPECT_TRUE(Commands::OpCodeToPacketType.find("joke_sound")->create()->as<JokeCmd>());
    EXPECT_TRUE(Commands::OpRequestCodeToPacketType.find("joke_sound")->create()->as<JokeRequestCmd>());
    EXPECT_FALSE(Commands::OpCodeToPacketType.find("Pong"));
}

TEST(Messages, MoneyBeyondAnIntIsHeldToItsRange) {
    // The fraction is cut off towards zero. Converting 3e38 to an int directly would be undefined
    // in C++, so the amount must be limited first.
    EXPECT_EQ(PlayerMoneyCmd{.money = -20.5}.wholeMoney(), -20);
    EXPECT_EQ(PlayerMoneyCmd{.money = 3e38F}.wholeMoney(), std::numeric_limits<int>::max());
}

TEST(Cards, ARowBecomesACardWhoseCopyHasNoBuildings) {
    using namespace Varlo::Model;
    // The number in "land39" becomes the card's land ID, 39.
    PropertyCmd row{"land39", "red2", "land", "red", {1, 2, 3, 4, 5, 6}, 200, 150, 160, 3, false, true, 9};
    const auto land = std::dynamic_pointer_cast<LandVO>(row.toCardVO());
    ASSERT_TRUE(land);
    EXPECT_EQ(
        std::tuple(land->getLandID(), land->name, land->mortage, land->houseCost, land->hotelCost, land->numHouses),
        std::tuple(39, "red2", 200, 150, 160, 3));

    // The clone starts without houses but keeps owner, mortgage and rents.
    const auto copy = std::dynamic_pointer_cast<LandVO>(land->clone());
    EXPECT_EQ(std::tuple(copy->numHouses, copy->ownerID, copy->isMortaged, copy->rents),
              std::tuple(0, 9, true, land->rents));

    // A row may claim any number of houses; the card holds at most 4.
    row.numHouses = 99;
    EXPECT_EQ(dynamic_cast<const LandVO&>(*row.toCardVO()).numHouses, 4);
    row.type = "company";
    row.companyType = "lamp";
    // Casting to a reference throws if the row became another kind of card. The temporary pointers
    // last until the end of the statement, so the reference stays valid for the comparison.
    EXPECT_EQ(dynamic_cast<const CompanyVO&>(*row.toCardVO()->clone()).companyType, "lamp");
    row.type = "castle";
    // An unknown type gives a null pointer, which callers have to check for.
    EXPECT_FALSE(row.toCardVO());
}

} // namespace
