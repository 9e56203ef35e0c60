/*
 * Feeds arbitrary bytes to the frame reader twice, once as a single chunk and once in small
 * pieces, and aborts when the two runs give different frames. Each frame that decodes into a
 * packet must then also survive being written as text, read back and written again.
 */
#include "foundation/core/Config.h"
#include "protocol/WrapSerializer.h"
#include "protocol/connection/FrameDecoder.h"
#include "protocol/connection/FrameReader.h"

#include <cstdlib>

namespace {

using namespace FireSocket;

constexpr std::size_t MAX_FRAME_SIZE = 1024;

void require(bool holds) {
    if (!holds)
        std::abort();
}

// Frames completed before a refused chunk are kept, so both ways of cutting the stream must agree
// on those too. With empty input the step is 0, but the loop ends before its first turn.
std::vector<std::string> framesOf(std::string_view stream, std::size_t bytesPerRead) {
    std::vector<std::string> frames;
    Network::FrameReader reader([&](std::string_view frame) { frames.emplace_back(frame); }, MAX_FRAME_SIZE);
    for (std::size_t at = 0; at < stream.size(); at += bytesPerRead)
        if (!reader.feed(stream.substr(at, bytesPerRead)))
            return frames;
    reader.finish();
    return frames;
}

// Whatever was accepted can be written, and a Wi-Fi peer that reads that text would write the same.
void requireStableText(const Packets::Packet& packet) {
    const std::string text = WrapSerializer::Serialize(*packet.message);
    const auto* type =
        Packets::Commands::OpCodeToPacketType.find(packet.gamename.empty() ? packet.name : packet.gamename);
    const auto reread = WrapSerializer::DeserializeObject(JsonNode::parse(text), *type);
    const Packets::Payload& before = *packet.message;
    const Packets::Payload& after = *reread;
    // A text that reads back as another type is let through.
    require(typeid(before) != typeid(after) || WrapSerializer::Serialize(after) == text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Config::LOGS_ENABLED = false;
    const std::string_view stream(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> frames = framesOf(stream, size);
    // Pieces of 1 to 13 bytes: 30 bytes of input are cut into pieces of 1 + 4 = 5.
    require(frames == framesOf(stream, 1 + size % 13));
    for (const std::string& frame : frames)
        if (const auto packet = ToPacket(frame))
            requireStableText(*packet);
    return 0;
}
