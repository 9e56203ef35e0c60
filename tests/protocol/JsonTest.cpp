/*
 * Pins down how typed values become JSON text and come back, and how the untyped JsonNode behaves.
 * Most of the typed tests share Record, whose WIRE_FIELDS line sets the order in which its members
 * are written, so the expected texts depend on that order. The two ways of reading differ on a
 * misfit: DeserializeObject throws a JsonError, while a lookup in a JsonNode yields a plain
 * default.
 */
#include "protocol/WrapSerializer.h"

#include <gmock/gmock.h>

using namespace testing;
using WrapSerializer::DeserializeObject;
using WrapSerializer::Serialize;

namespace {

// Written as its number, so Hard appears as 1.
enum class Level { Easy, Hard };

struct Seat {
    int id = 0;
    // Tells null from an empty text; the first test writes both and expects each back unchanged.
    Wire::Text name;

    WIRE_FIELDS(id, name)
};

/// Has a member of every kind that a stored record may use.
struct Record {
    // Not zero, so that a member left alone by the reader can be told from one set to 0.
    int count = 7;
    std::int64_t date = 0;
    float money = 0;
    bool open = false;
    Level level = Level::Easy;
    std::vector<std::shared_ptr<Seat>> seats;
    std::optional<Seat> guest;
    // Unlike the vector above, which starts as [], an untouched list is written as null.
    Wire::List<bool> flags;
    // The length is fixed: a text with three purses fails the read.
    std::array<int, 2> purses{};
    // Keeps the order of the text, as land2, land10, land1 in the first test shows; a sorted map
    // would write land1 first.
    Wire::Map<std::string, int> bids;
    Wire::Map<int, std::string> teams;

    WIRE_FIELDS(count, date, money, open, level, seats, guest, flags, purses, bids, teams)
};

TEST(Json, ARecordOfEveryKindOfMemberKeepsItsText) {
    // Holds the lowest int, a date beyond 32 bits, a null among the seats, and 0.1, which a float
    // must write back without the digits of its rounding error.
    const std::string text =
        R"({"count":-2147483648,"date":1700000000000,"money":0.1,"open":true,"level":1,)"
        R"("seats":[{"id":9,"name":""},null,{"id":-1,"name":null}],"guest":{"id":3,"name":"Zoë \"Z\"\n\\"},)"
        R"("flags":[true,false],"purses":[900,1400],"bids":{"land2":5,"land10":0,"land1":7},"teams":{"15":"B","12":"A"}})";
    const auto record = DeserializeObject<Record>(text);
    EXPECT_EQ(record.guest->name, "Zoë \"Z\"\n\\");
    EXPECT_EQ(*record.bids.find("land1"), 7);
    EXPECT_EQ(*record.teams.find(12), "A");
    EXPECT_EQ(Serialize(record), text);
    EXPECT_EQ(Serialize(Record()), R"({"count":7,"date":0,"money":0.0,"open":false,"level":0,"seats":[],"guest":null,)"
                                   R"("flags":null,"purses":[0,0],"bids":{},"teams":{}})");
}

TEST(Json, FloatingNumbersAreShortAndNeverLookLikeIntegers) {
    // A whole number gets ".0"; 3e+38 needs none, as its exponent already marks it as floating.
    // Infinity has no form in JSON, so writing it throws.
    EXPECT_EQ(Serialize(std::vector<float>{1500, -0.25F, 1e6F, 3e38F}), "[1500.0,-0.25,1000000.0,3e+38]");
    EXPECT_THROW(Serialize(std::numeric_limits<double>::infinity()), JsonError);
}

TEST(Json, TheReaderIsLenient) {
    // Names match in any case and the later of two wins, so open ends as true. A null leaves count
    // at 7, the unknown member is passed over, and the number 25.50 keeps its last zero as text.
    const auto record = DeserializeObject<Record>(
        R"( {"COUNT":null, "Date":"12", "money":3, "OPEN":false, "open":"True", "seats":null, "other":[{}],
             "guest":{"ID":"-4","name":25.50}} )");
    EXPECT_EQ(record.count, 7);
    EXPECT_EQ(record.date, 12);
    EXPECT_EQ(record.money, 3);
    EXPECT_TRUE(record.open);
    EXPECT_THAT(record.seats, IsEmpty());
    EXPECT_EQ(record.guest->id, -4);
    EXPECT_EQ(record.guest->name, "25.50");
}

// A key is read where it stands in the text, not looked up again by name, which a number need not spell alike.
TEST(Json, AMapTakesEachKeyOnceWhereItFirstStandsWithItsLastValue) {
    // "12" and "+12" are the same int, so they make one entry, which stays in the place of the
    // first and takes "C" from the second.
    const auto record =
        DeserializeObject<Record>(R"({"bids":{"land2":5,"land1":7,"land2":6},"teams":{"07":"A","12":"B","+12":"C"}})");
    EXPECT_THAT(record.bids, ElementsAre(Pair("land2", 6), Pair("land1", 7)));
    EXPECT_THAT(record.teams, ElementsAre(Pair(7, "A"), Pair(12, "C")));
}

TEST(Json, AValueThatDoesNotFitFailsTheReadWithoutBeingQuoted) {
    // 2147483648 and 9223372036854775808 are each one more than their type holds, and 1e39 exceeds
    // a float. The word "secret" stands as value, key and broken syntax in turn, and the message
    // may not repeat it.
    for (const char* text : {
             R"({"count":2147483648})",
             R"({"count":1.5})",
             R"({"count":"secret"})",
             R"({"count":[1]})",
             R"({"date":9223372036854775808})",
             R"({"money":1e39})",
             R"({"money":"nan"})",
             R"({"open":"secret"})",
             R"({"seats":{}})",
             R"({"guest":"secret"})",
             R"({"guest":{"name":{}}})",
             R"({"purses":[1,2,3]})",
             R"({"teams":{"secret":"A"}})",
             R"(["secret"])",
             R"({"secret)",
             R"({"a":secret})",
             R"({} secret)",
             "",
         })
        EXPECT_THAT([&] { DeserializeObject<Record>(text); }, ThrowsMessage<JsonError>(Not(HasSubstr("secret"))))
            << text;
}

TEST(JsonNode, DepthAndSizeAreBounded) {
    const auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(JsonNode::tryParse(nested(JsonNode::MAX_DEPTH)).isArray());
    EXPECT_FALSE(JsonNode::tryParse(nested(JsonNode::MAX_DEPTH + 1)).exists());
    EXPECT_FALSE(JsonNode::tryParse(nested(1000000)).exists());
    // MAX_VALUES numbers and the list around them make one value more than the limit.
    EXPECT_FALSE(JsonNode::tryParse(Serialize(std::vector<int>(JsonNode::MAX_VALUES))).exists());
}

TEST(JsonNode, LookingIntoItNeverFails) {
    // What does not fit gives 0 instead of a cut-off number: 5000000000 as an int, and also 1.5. A
    // missing node can be searched further and stays missing.
    const auto node = JsonNode::parse(R"({"id":"12","big":5000000000,"part":1.5,"zero":0,"no":"FALSE","list":[3]})");
    EXPECT_EQ(node["id"].asInt(), 12);
    EXPECT_EQ(node["big"].asInt(), 0);
    EXPECT_EQ(node["big"].asLong(), 5000000000);
    EXPECT_EQ(node["part"].asInt(), 0);
    EXPECT_EQ(node["part"].asDouble(), 1.5);
    EXPECT_TRUE(node["zero"].asBool());
    EXPECT_FALSE(node["no"].asBool());
    EXPECT_FALSE(node["missing"].asBool());
    EXPECT_EQ(node["list"].at(0).asText(), "3");
    EXPECT_FALSE(node["list"].at(1)["deeper"].at(0).exists());
}

TEST(JsonNode, BrokenUtf8IsReplacedAndAZeroByteEndsTheText) {
    using namespace std::string_literals;
    // The byte 0xFF cannot occur in UTF-8. The s suffix carries the zero byte and "junk" into the
    // parser, which has to stop before them.
    EXPECT_EQ(JsonNode::parse("\"a\xff\"\0junk"s).asText(), "a\uFFFD");
    EXPECT_EQ(Serialize("a\xff"s), "\"a\uFFFD\"");
}

} // namespace
