/*
 * Holds the parts of the archive that need no template: pairing member names with values, and the
 * transfers of Text and of bool vectors.
 */
#include "protocol/json/Archive.h"

#include "foundation/core/Utils.h"

namespace Wire {

void Archive::members(std::string_view keys, std::initializer_list<Slot> values) {
    constexpr std::string_view separator = ", ";
    for (const Slot& value : values) {
        const std::string_view key = keys.substr(0, keys.find(separator));
        member(key, value);
        // The last key has no separator after it. For "name, to_room_id" the first pass removes 6
        // characters; the second would remove 12 but only 10 are left, hence the minimum.
        keys.remove_prefix(std::min(keys.size(), key.size() + separator.size()));
    }
}

void transfer(Archive& archive, Text& text) {
    if (!transferNull(archive, text, text.isNull(), [] { return ""; }))
        archive.scalar(text);
}

void transfer(Archive& archive, std::vector<bool>& flags) {
    const std::size_t size = archive.beginList(flags.size());
    if (archive.isReading())
        flags.assign(size, false);
    for (std::size_t i = 0; i < size; ++i) {
        // The elements of a std::vector<bool> are proxies that no bool& can bind to, so each goes
        // through a local copy.
        bool flag = flags[i];
        archive.element(i, flag);
        if (archive.isReading())
            flags[i] = flag;
    }
    archive.endList();
}

void Archive::memberAt(std::size_t, Slot) {
    fail("has members that only a reader could take");
}

int integerKey(const Archive& archive, const std::string& key) {
    const std::optional<int> number = Utils::tryParseInt(key);
    if (!number)
        archive.fail("has a key that is no integer");
    return *number;
}

} // namespace Wire
