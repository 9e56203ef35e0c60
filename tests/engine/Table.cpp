/*
 * Sets up games, runs an engine on them and records the messages it sends. The constructor, give()
 * and formTeams() change setup alone, which begin() hands to a new engine. The engine works on the
 * table's own clock and dice, so a test decides when time passes and what is thrown.
 */
#include "Table.h"

#include "engine/rules/Game.h"

namespace EngineTest {

// An unknown name gives the number of slots, one past the last valid index.
int wheelSlot(std::string_view name) {
    return static_cast<int>(std::ranges::find(WHEEL_OF_FORTUNE_INDEX_MAP, name) - WHEEL_OF_FORTUNE_INDEX_MAP.begin());
}

int LoadedDice::Next(int bound) {
    if (draws.empty())
        return Random::Next(bound);
    const int draw = draws.front();
    draws.pop_front();
    EXPECT_LT(draw, bound);
    // EXPECT_LT reports a draw that is too large but goes on, so the remainder brings it back into
    // range: 7 with a bound of 6 becomes 1.
    return draw % bound;
}

Table::Table(const std::vector<int>& ids, Mode mode) : m_mode(mode) {
    for (const int id : ids)
        setup.players.push_back({.id = id, .customData = {.robotLevel = HARD_ROBOT, .money = 1500}});
    setup.places.assign(ids.rbegin(), ids.rend());
    setup.currentPlayerID = ids.front();
    setup.isPassToPlayer = mode == PASS_AND_PLAY;
}

// Changes setup only. A running engine does not see it before the next begin().
PlrData& Table::seat(int id) {
    return std::ranges::find(setup.players, id, &ServerPlayer::id)->customData;
}

ServerProperty& Table::row(std::string_view id) {
    return *std::ranges::find(setup.properties, id, &ServerProperty::id);
}

void Table::give(int ownerID, const std::vector<std::string>& ids, int level) {
    for (const std::string& id : ids) {
        row(id).ownerID = ownerID;
        row(id).setLevel(level);
    }
}

void Table::formTeams() {
    setup.isTeams = true;
    // Neighbours share a team: seats 0 and 1 get 1, seats 2 and 3 get 2.
    for (int i = 0; i < std::ssize(setup.players); ++i)
        setup.players[i].customData.teamID = 1 + i / 2;
}

void Table::makeEngine(const GameOptions& options) {
    const auto handOver = [this](int id) { deviceHolder = id; };
    engine = std::make_unique<SinglePlayerController>(options, EngineHost{*this, this, handOver, clock, random});
}

void Table::begin() {
    sent.clear();
    makeEngine({.isPassToPlayer = m_mode == PASS_AND_PLAY, .isBluetooth = m_mode == WIFI});
    engine->restoreGame(setup);
}

void Table::saveAndResume() {
    // Leaving comes first, so that a pending outcome is already in the save.
    engine->leave();
    setup = GameState::read(engine->save());
    begin();
}

void Table::loadDice(std::initializer_list<int> faces) {
    for (const int face : faces)
        random.draws.push_back(face - 1);
}

void Table::roll(std::initializer_list<int> faces) {
    loadDice(faces);
    ASSERT_EQ(send(currentID(), RollDicesRequestCmd()), 0);
}

void Table::settle() {
    // Fails when no task is left, where the loop would otherwise never end.
    while (phase() == Phase::UnderWay)
        ASSERT_TRUE(clock.runNext());
}

void Table::landOn(int cell) {
    // Starts three cells short, since the roll below is 1 + 2. For cell 26 that is 23.
    seat(setup.currentPlayerID).placeIndex = Rings::ahead(cell, -3);
    begin();
    roll({1, 2});
    settle();
}

PlrData Table::player(int id) const {
    PlrData data;
    engine->inspect([&](const Game& game) { data = game.roster.find(id)->customData; });
    return data;
}

PlrData Table::saved(int id) const {
    return GameState::read(engine->save()).player(id)->customData;
}

ServerProperty Table::property(std::string_view id) const {
    const GameState game = state();
    return *std::ranges::find(game.properties, id, &ServerProperty::id);
}

int Table::count(std::string_view name) const {
    return static_cast<int>(std::ranges::count(sent, name, &Sent::name));
}

void Table::sendTo(int id, std::string_view name, MessagePtr message) {
    sent.push_back({std::string(name), std::move(message), id});
}

// If several responses came, the last one counts.
int Table::lastAnswerSince(std::size_t first) const {
    int code = NO_ANSWER;
    for (std::size_t i = first; i < sent.size(); ++i)
        if (sent[i].name.ends_with("_response"))
            code = sent[i].message->errorCode;
    return code;
}

} // namespace EngineTest
