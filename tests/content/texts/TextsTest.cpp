#include "foundation/core/Texts.h"
#include "foundation/core/Utils.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

namespace {

const std::filesystem::path ROOT = SOURCE_DIR;

std::string read(const std::filesystem::path& file) {
    std::ifstream stream(file);
    return {std::istreambuf_iterator<char>(stream), {}};
}

// The keys that stand as literals in the code. Keys that are put together at run time have tests of their own.
std::set<std::string> literalKeys() {
    const std::regex use(R"((?:Texts::get\(|qsTr\(|keyText: )\s*((?:"(?:[^"\\]|\\.)*"\s*)+)(?![\s+"]))");
    const std::regex joint(R"("\s*\n\s*"|^"|"\s*$)");
    std::set<std::string> keys;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ROOT / "src")) {
        const std::string code = entry.is_regular_file() ? read(entry) : "";
        for (std::sregex_iterator match(code.begin(), code.end(), use), end; match != end; ++match)
            keys.insert(Utils::replaceAll(std::regex_replace((*match)[1].str(), joint, ""), "\\\"", "\""));
    }
    return keys;
}

TEST(EnglishTexts, HoldEveryKeyInTheCode) {
    Texts::Load(read(ROOT / "assets/Langs/EN.txt"), "EN", true);
    Texts::Load(read(ROOT / "assets/Langs/COMMON.txt"), "EN", false);
    const std::set<std::string> keys = literalKeys();
    ASSERT_THAT(keys, testing::IsSupersetOf({"PLAY SOLO", "Tournament starts in [seconds] seconds"}));
    for (const std::string& key : keys)
        EXPECT_TRUE(Texts::has(key)) << key;
}

} // namespace
