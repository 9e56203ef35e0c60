/*
 * Loads arbitrary bytes as a table of texts, looks up the key of each line and truncates the
 * result.
 */
#include "foundation/core/Config.h"
#include "foundation/core/Texts.h"
#include "foundation/core/Utils.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Config::LOGS_ENABLED = false;
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    Texts::Load(file, "EN", true);
    // A line without '=' is looked up whole, since find then gives npos.
    for (const std::string& line : Utils::split(file, "\n")) {
        // A value may hold its own placeholder.
        const std::string text = Texts::get(line.substr(0, line.find('=')), {{"max", "[max]"}, {"seconds", line}});
        std::ignore = Utils::truncateText(text, 12);
    }
    return 0;
}
