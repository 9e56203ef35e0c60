#pragma once

#include "engine/SinglePlayerController.h"
#include "platform/core/VirtualClock.h"
#include "protocol/Messages.h"

#include <gmock/gmock.h>

#include <deque>

namespace EngineTest {

using namespace FireSocket::Packets;
using namespace Varlo::Server;
using testing::ElementsAre;

constexpr int ANN = 9;
constexpr int BOB = 10;
constexpr int CY = 11;
constexpr int DEE = 12;
constexpr int ROBOT = -1;
constexpr int NO_ANSWER = -1;

/// The draw that stops the wheel on that slot.
int wheelSlot(std::string_view name);

/// Gives the draws it is told to, then seeded ones.
struct LoadedDice : Platform::Random {
    LoadedDice() : Random(1) {}
    int Next(int bound) override;

    std::deque<int> draws;
};

/// A game laid out by hand: change `setup`, `begin`, then play. The players have 1500 each and take turns as listed.
class Table : CommandSink, WiFiPeers {
public:
    enum Mode { PASS_AND_PLAY, SOLO, WIFI };
    struct Sent {
        std::string name;
        MessagePtr message;
        /// The guest it was addressed to; 0 for what reached the local client.
        int to;
    };

    explicit Table(const std::vector<int>& ids = {ANN, BOB, CY}, Mode mode = PASS_AND_PLAY);
    virtual ~Table() = default;

    // Before the game.
    PlrData& seat(int id);
    ServerProperty& row(std::string_view id);
    void give(int ownerID, const std::vector<std::string>& ids, int level = 0);
    void formTeams();
    void begin();
    void makeEngine(const GameOptions& options);
    /// Leaves, and goes on from the saved text in a new engine.
    void saveAndResume();

    /// Gives the code of the last answer.
    template <class Request>
    int send(int id, const Request& request) {
        const std::size_t before = sent.size();
        engine->handleCommand(id, request);
        return lastAnswerSince(before);
    }
    void loadDice(std::initializer_list<int> faces);
    /// For the current player.
    void roll(std::initializer_list<int> faces);
    /// Until no pawn walks and no wheel spins.
    void settle();
    void wait(int milliseconds) { clock.advance(Platform::Milliseconds(milliseconds)); }
    /// Begins, with the first player rolling 1 and 2 onto that cell.
    void landOn(int cell);

    GameState state() const { return engine->snapshot(); }
    Phase phase() const { return engine->phase(); }
    int currentID() const { return state().currentPlayerID; }
    /// As the running game holds it, which its save may not.
    PlrData player(int id) const;
    /// As the game's save holds it now.
    PlrData saved(int id) const;
    int money(int id) const { return player(id).money; }
    ServerProperty property(std::string_view id) const;
    int count(std::string_view name) const;
    /// Throws when there was none.
    template <class Command>
    const Command& last() const {
        for (auto entry = sent.rbegin(); entry != sent.rend(); ++entry)
            if (const auto* command = entry->message->as<Command>())
                return *command;
        throw std::runtime_error("no such command was sent");
    }

    GameState setup;
    Platform::VirtualClock clock;
    LoadedDice random;
    std::vector<Sent> sent;
    int deviceHolder = 0;
    std::unique_ptr<SinglePlayerController> engine;

private:
    void handleAsyncCommand(std::string_view name, MessagePtr message) override { sendTo(0, name, message); }
    void sendTo(int id, std::string_view name, MessagePtr message) override;
    void sendToParticipants(std::string_view, MessagePtr) override {}
    void sendToOtherParticipants(int, std::string_view, MessagePtr) override {}
    int lastAnswerSince(std::size_t first) const;

    Mode m_mode;
};

} // namespace EngineTest
