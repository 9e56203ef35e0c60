#include "foundation/core/Utils.h"
#include "protocol/json/JsonNode.h"

#include <cstdlib>

namespace {

void readEveryWay(const JsonNode& node) {
    std::ignore = std::tuple(node.asInt(), node.asLong(), node.asDouble(), node.asBool(), node["id"].asInt());
    std::ignore = Utils::truncateText(node.asText(), 8);
    for (const JsonNode& item : node.items())
        readEveryWay(item);
}

} // namespace

// The screens read a reply as a number, as a list between commas, or as JSON.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view reply(reinterpret_cast<const char*>(data), size);
    std::ignore = Utils::toIntArray(Utils::split(reply, ","));
    const JsonNode json = JsonNode::tryParse(reply);
    readEveryWay(json);
    if (json.exists() && JsonNode::parse(json.toJson()).size() != json.size())
        std::abort();
    return 0;
}
