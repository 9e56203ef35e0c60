#pragma once

#include "platform/core/VirtualClock.h"
#include "sim/core/Auditor.h"
#include "sim/core/Draws.h"
#include "sim/core/Simulator.h"

namespace Sim {

/// One game, from its seed to its end: the engine, and every device round it.
class Playout : CommandSink, WiFiPeers {
public:
    enum class End { Finished, Capped, Stalled, Violation };
    struct Result {
        End end = End::Finished;
        std::string problem;
        int turns = 0;
        std::int64_t requests = 0;
    };

    Playout(const Options& options, int gameNumber);
    virtual ~Playout() = default;

    Result play();

private:
    void handleAsyncCommand(std::string_view name, MessagePtr message) override;
    void sendTo(int clientID, std::string_view name, MessagePtr message) override;
    void sendToParticipants(std::string_view name, MessagePtr message) override;
    void sendToOtherParticipants(int excludeClientID, std::string_view name, MessagePtr message) override;
    void noteSent(const Message& message);

    void makeEngine();
    void plugIn(int playerID);
    void openBooks();
    void countRequests();
    End run();
    void disturb();
    void saveAndResume();
    void bringGuestBack();
    void sendHostileRequest();
    void audit();
    void report(std::string problem);

    const Options& m_options;
    const int m_gameNumber;
    Platform::VirtualClock m_clock;
    Platform::Random m_random;
    const Setup m_setup;
    /// By the id of the device's owner. Pass-and-play has one device for all.
    std::map<int, std::unique_ptr<ScriptedPlayer>> m_devices;
    std::unique_ptr<SinglePlayerController> m_engine;
    Auditor m_auditor;
    Result m_result;
    int m_numSent = 0;
    int m_numRefusals = 0;
    /// Leaving let a spin or a shot that was shown take effect, and that ended the game: there is nothing to resume.
    bool m_decidedOnLeaving = false;
};

} // namespace Sim
