/*
 * Reads arbitrary bytes as a saved game, plays an accepted one on for a virtual minute after a
 * roll request from each player, and reads back what the engine then saves. Unreadable input ends
 * the run quietly, while an exception from the second read escapes and so fails it.
 */
#include "engine/SinglePlayerController.h"
#include "foundation/core/Config.h"
#include "platform/core/VirtualClock.h"
#include "protocol/Messages.h"

using namespace Varlo::Server;

namespace {

struct Nobody final : CommandSink {
    void handleAsyncCommand(std::string_view, MessagePtr) override {}
};

} // namespace

// Whatever passes as a saved game can be played on, and saved again as one that passes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Config::LOGS_ENABLED = false;
    std::optional<GameState> saved;
    try {
        saved = GameState::read({reinterpret_cast<const char*>(data), size});
    } catch (const UnreadableSave&) {
        return 0;
    }
    Platform::VirtualClock clock;
    // The fixed seed and the virtual clock let a failing input fail the same way again.
    Platform::Random random(1);
    Nobody board;
    SinglePlayerController engine({}, {.sendManager = board, .clock = clock, .random = random});
    engine.restoreGame(*saved);
    for (const ServerPlayer& player : saved->players)
        engine.handleCommand(player.id, FireSocket::Packets::RollDicesRequestCmd());
    clock.advance(std::chrono::seconds(60));
    if (const std::string text = engine.save(); !text.empty())
        GameState::read(text);
    return 0;
}
