/*
 * Follows an incoming message from raw bytes to typed payload: a stream is cut into texts at zero
 * bytes, a text's JSON envelope becomes a packet, and the packet's payload is serialized again so
 * that the tests can compare text with text. The two helpers build the envelope and make that
 * round trip, so expected strings show the defaults and the field order of the serializer. Input
 * that cannot be read is judged twice, by the missing packet or row and by what the end of the
 * trace holds.
 */
#include "foundation/core/Utils.h"
#include "protocol/Messages.h"
#include "protocol/WrapSerializer.h"
#include "protocol/connection/FrameDecoder.h"
#include "protocol/connection/FrameReader.h"

#include <gmock/gmock.h>

using namespace FireSocket;
using namespace FireSocket::Packets;
using namespace std::string_literals;
using namespace testing;

namespace {

// The payload is pasted in as raw JSON, so one call can be nested in another to make a game
// envelope. The name is not escaped either, which lets a test pass JSON escapes in it.
std::string frame(const std::string& name, const std::string& payload) {
    return R"({"name":")" + name + R"(","message":)" + payload + "}";
}

// value() throws when no packet comes out, so a frame that was not read ends the test instead of
// being dereferenced.
std::string decoded(const std::string& name, const std::string& payload) {
    return WrapSerializer::Serialize(*ToPacket(frame(name, payload)).value().message);
}

TEST(FrameReader, FindsTheSameFramesWhereverTheStreamIsCut) {
    // The s suffix keeps the zero bytes; a plain literal would end at the first one when made into
    // a string. The stream has 19 bytes, and a cut at 5 falls between the two bytes of é.
    const std::string stream = "one\0é\0longest\0last"s;
    for (std::size_t first = 0; first <= stream.size(); ++first) {
        for (std::size_t second = first; second <= stream.size(); ++second) {
            std::vector<std::string> frames;
            // "longest" has exactly seven bytes, so a text as long as the limit must still pass.
            // The views are copied into strings, because the test reads them after the callback
            // has returned.
            Network::FrameReader reader([&](std::string_view text) { frames.emplace_back(text); }, 7);
            for (const auto& piece :
                 {stream.substr(0, first), stream.substr(first, second - first), stream.substr(second)})
                ASSERT_TRUE(reader.feed(piece));
            // No zero byte follows "last", so it comes out only when the reader is told that the
            // stream has ended.
            reader.finish();
            ASSERT_THAT(frames, ElementsAre("one", "é", "longest", "last")) << first << ", " << second;
        }
    }
}

TEST(ToPacket, UnwrapsTheGameEnvelope) {
    // The outer name lands in name, the inner one in gamename, and targetRoomID of the inner
    // payload in toRoomID. The rent comes as text and is still read as the number 50.
    const auto packet = ToPacket(frame("game", frame("pay_rent", R"({"rent":"50","targetRoomID":42})"))).value();
    EXPECT_EQ(std::tuple(packet.name, packet.gamename, packet.toRoomID), std::tuple("game", "pay_rent", 42));
    EXPECT_EQ(packet.as<PayRentCmd>()->rent, 50);
    EXPECT_FALSE(packet.as<GoToLandCmd>());
}

TEST(ToPacket, TakesWhatAServerMaySend) {
    // Left without its closing brace, so that an expected text can add further fields.
    const std::string bare = R"({"errorCode":0,"timeout":0)";
    // A payload of null or "" gives the defaults, null leaves isAlive at true, and empty or
    // unreadable text in a number gives 0. TourLimitMins is matched whatever its case. With
    // errorCode 4 the dice response is written with the two common fields alone, while
    // accept_new_fr_game keeps its own fields at errorCode 2.
    const std::array<std::string, 3> cases[] = {
        {"tables", "null", bare + "}"},
        {"tables", R"("")", bare + "}"},
        {"tables", R"({"tables":[],"hangingPlayers":null,"nowTime":"","TourLimitMins":"5"})",
         bare + R"(,"tables":[],"hangingPlayers":null,"nowTime":0,"tourLimitMins":5})"},
        {"player_shooted", R"({"isAlive":null,"numBullets":""})", bare + R"(,"isAlive":true,"numBullets":"000001"})"},
        {"choose_dice_response", R"({"errorCode":4,"diceIndex":1})", R"({"errorCode":4,"timeout":0})"},
        {"fr_game_aborted", R"({"timeout":"soon","abandonerNickname":7})",
         bare + R"(,"abandonerID":"","abandonerNickname":"7"})"},
        {"accept_new_fr_game", R"({"errorCode":2,"creatorID":"5","creatorNickname":"Ana","customData":{"x":[1]}})",
         R"({"errorCode":2,"timeout":0,"creatorID":5,"creatorNickname":"Ana","customData":{"x":[1]}})"},
    };
    for (const auto& [name, payload, expected] : cases)
        EXPECT_EQ(decoded(name, payload), expected) << payload;
}

TEST(ToPacket, DropsAndTracesWhatItCannotRead) {
    // The last frame has a known name, but 4e9 is beyond an int's 2147483647, and that one field
    // costs the whole packet.
    for (const std::string& text : {"not json"s, "[]"s, frame("custom_map", "{}"), frame("game", "null"),
                                    frame("game", frame("dance", "{}")), frame("user_left", R"({"playerID":4e9})")}) {
        EXPECT_FALSE(ToPacket(text)) << text;
        EXPECT_THAT(Utils::traceTexts(200), AllOf(HasSubstr("[ERROR]ToPacket Exception "), HasSubstr(" | " + text)));
    }
    // Looks further back than the loop does, since the entry for user_left has followed that of
    // dance.
    EXPECT_THAT(Utils::traceTexts(2000), HasSubstr("[ERROR] CMD NOT FOUND : dance"));
}

// The trace goes with reports, so a frame may not write a line of its own into it.
TEST(ToPacket, TracesWhatTheServerSentAsOneLine) {
    // In the raw string these are JSON escapes, which the parser turns into a line break, a
    // direction mark and an escape character. The trace drops those three and keeps the harmless
    // rest, "[2J".
    EXPECT_FALSE(ToPacket(frame("game", frame(R"(dan\nce\u202e\u001b[2J)", "{}"))));
    EXPECT_THAT(Utils::traceTexts(300), HasSubstr("[ERROR] CMD NOT FOUND : dance[2J\n"));
    // Here the compiler resolves the escapes, so the characters themselves reach ToPacket, and the
    // trace of the rejected text must drop them too.
    EXPECT_FALSE(ToPacket("[\"\u202e\n[NOW 12:00:00] FORGED\"]"));
    EXPECT_THAT(Utils::traceTexts(300), HasSubstr(" | [\"[NOW 12:00:00] FORGED\"]\n"));
}

TEST(PropertyRows, BothFormsReadAlikeAndKeepOnlyWhatTheirTypeUses) {
    const std::string land =
        R"({"id":"land3","name":"brown1","type":"land","colorID":"brown","rents":[1,2,3,4,5,6],"mortage":50,)"
        R"("houseCost":60,"hotelCost":70,"numHouses":2,"hasHotel":true,"isMortaged":true,"ownerID":9,"companyType":null})";
    const std::string company =
        R"({"id":"land9","name":"lamp","type":"company","colorID":null,"rents":null,"mortage":75,"houseCost":0,)"
        R"("hotelCost":0,"numHouses":0,"hasHotel":false,"isMortaged":false,"ownerID":0,"companyType":"lamp"})";
    const std::string table =
        R"("timeout":5,"players":[{"playerID":9,"properties":[)" + land + R"(]}],"bankProperties":[)" + company + "]";
    // Says the same as the long form with short keys. The company's colour, house cost and rents
    // are there to be ignored, the rent "6" is text, and "iM":0 reads as true, as JsonNode takes
    // the number 0 for true.
    const std::string compressed =
        R"({"errorCode":3,"timeout":5,"compressed":true,"players":[{"playerID":9,"properties":[{"t":"land","i":"land3",)"
        R"("n":"brown1","c":"brown","r":[1,2,3,4,5,"6"],"m":50,"hC":60,"htC":70,"nH":2,"hH":true,"iM":0,"o":9}]}],)"
        R"("bankProperties":[{"t":"company","i":"land9","n":"lamp","m":75,"iL":"lamp","c":"red","hC":1,"r":[1]}]})";

    EXPECT_EQ(decoded("update_properties", "{" + table + "}"),
              R"({"errorCode":0,)" + table + R"(,"compressed":false})");
    // The same table is expected from both forms, with errorCode 0 although the short one carries
    // 3.
    EXPECT_EQ(decoded("update_properties", compressed), R"({"errorCode":0,)" + table + R"(,"compressed":true})");
}

TEST(PropertyRows, AnUnsoundRowIsTracedAndSkipped) {
    // Ids run up to land63, so land64 is the first one too high, and a land needs six rents where
    // this one has five.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"t":"castle","i":"land1"})", "an unknown type"},
        {"null", "an unknown type"},
        {R"({"t":"station","i":"lan"})", "a bad id"},
        {R"({"t":"station","i":"land-1"})", "a bad id"},
        {R"({"t":"station","i":"land64"})", "a bad id"},
        {R"({"t":"station","i":"land 5"})", "a bad id"},
        {R"({"t":"land","i":"land1","r":[1,2,3,4,5]})", "too few rents"},
    };
    for (const auto& [row, fault] : cases) {
        // A sound row follows the unsound one, which shows that reading goes on after a skipped
        // row.
        const auto command = UpdatePropertiesCmd::Deserialize(
            JsonNode::parse(R"({"compressed":true,"bankProperties":[)" + row + R"(,{"t":"station","i":"land63"}]})"));
        EXPECT_THAT(command.bankProperties, ElementsAre(Field(&PropertyCmd::id, "land63"))) << row;
        EXPECT_THAT(Utils::traceTexts(30), HasSubstr(fault)) << row;
    }
}

} // namespace
