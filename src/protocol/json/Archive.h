#pragma once

#include "protocol/json/Values.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <type_traits>
#include <unordered_map>

class JsonNode;

/// Lists the members of a record that travel as JSON, in the order written. Each key is the member's name.
///
/// A member may be a bool, int, std::int64_t, float, double, enumeration, std::string, Wire::Text, JsonNode or another
/// record, or a std::vector, std::array, Wire::List, Wire::Map, std::optional or std::shared_ptr of these. A record
/// with computed keys writes `void fields(Wire::Archive&)` itself.
#define WIRE_FIELDS(...)                                                                                               \
    void fields(Wire::Archive& archive) {                                                                              \
        archive.members(#__VA_ARGS__, {__VA_ARGS__});                                                                  \
    }

namespace Wire {

class Archive;

/// A reference to a value of any type that an Archive can carry.
class Slot {
public:
    template <class T>
    requires(!std::is_same_v<std::remove_const_t<T>, Slot>) Slot(T& value)
        : m_value(&value), m_transfer(&transferAs<T>) {}

    void transfer(Archive& archive) const { m_transfer(archive, m_value); }

private:
    template <class T>
    static void transferAs(Archive& archive, void* value);

    void* m_value;
    void (*m_transfer)(Archive&, void*);
};

/// The JSON writer and reader as a record sees them. The writer never changes a value it is shown.
class Archive {
public:
    virtual bool isReading() const = 0;
    /// A key that the text lacks leaves its value alone.
    virtual void member(std::string_view key, Slot value) = 0;
    /// The keys are separated by ", ".
    void members(std::string_view keys, std::initializer_list<Slot> values);

    virtual void scalar(bool& value) = 0;
    virtual void scalar(int& value) = 0;
    virtual void scalar(std::int64_t& value) = 0;
    virtual void scalar(float& value) = 0;
    virtual void scalar(double& value) = 0;
    virtual void scalar(std::string& value) = 0;
    virtual void scalar(JsonNode& value) = 0;

    /// Whether the value at hand is null, and so done with: the writer takes the caller's word, the reader the text's.
    virtual bool null(bool valueIsNull) = 0;
    /// Gives the number of elements that follow: the writer's caller knows it, the reader finds it in the text.
    virtual std::size_t beginList(std::size_t size) = 0;
    virtual void element(std::size_t index, Slot value) = 0;
    virtual void endList() {}
    /// Gives the keys that the reader found.
    virtual const std::vector<std::string>& beginObject() = 0;
    /// Reads the value of the key that beginObject gave at that index. Only a reader has one.
    virtual void memberAt(std::size_t index, Slot value);
    virtual void endObject() {}

    /// Throws JsonError, naming the member at hand.
    [[noreturn]] virtual void fail(std::string_view problem) const = 0;

protected:
    ~Archive() = default;
};

template <class T>
requires requires(Archive& archive, T& value) {
    archive.scalar(value);
}
void transfer(Archive& archive, T& value) {
    archive.scalar(value);
}

template <class T>
requires std::is_enum_v<T>
void transfer(Archive& archive, T& value) {
    int number = static_cast<int>(value);
    archive.scalar(number);
    if (archive.isReading())
        value = static_cast<T>(number);
}

template <class Record>
requires requires(Archive& archive, Record& record) {
    record.fields(archive);
}
void transfer(Archive& archive, Record& record) {
    archive.beginObject();
    if constexpr (requires { record.commonFields(archive); })
        record.commonFields(archive);
    record.fields(archive);
    archive.endObject();
}

void transfer(Archive& archive, Text& text);
void transfer(Archive& archive, std::vector<bool>& flags);

template <class T>
void transfer(Archive& archive, std::vector<T>& items) {
    const std::size_t size = archive.beginList(items.size());
    if (archive.isReading())
        items.clear();
    for (std::size_t i = 0; i < size; ++i)
        archive.element(i, archive.isReading() ? items.emplace_back() : items[i]);
    archive.endList();
}

template <class T, std::size_t SIZE>
void transfer(Archive& archive, std::array<T, SIZE>& items) {
    if (archive.beginList(SIZE) != SIZE)
        archive.fail("has the wrong length");
    for (std::size_t i = 0; i < SIZE; ++i)
        archive.element(i, items[i]);
    archive.endList();
}

/// True when the value is null. Otherwise a reader gives it what `makeEmpty` returns, ready to be filled.
template <class Nullable, class Make>
bool transferNull(Archive& archive, Nullable& value, bool valueIsNull, Make makeEmpty) {
    const bool isNull = archive.null(valueIsNull);
    if (archive.isReading())
        value = isNull ? Nullable() : Nullable(makeEmpty());
    return isNull;
}

template <class T>
void transfer(Archive& archive, List<T>& items) {
    if (!transferNull(archive, items, items.isNull(), [] { return std::vector<T>(); }))
        transfer(archive, static_cast<std::vector<T>&>(items));
}

template <class T>
void transfer(Archive& archive, std::optional<T>& value) {
    if (!transferNull(archive, value, !value, [] { return T(); }))
        transfer(archive, *value);
}

template <class T>
void transfer(Archive& archive, std::shared_ptr<T>& value) {
    using Mutable = std::remove_const_t<T>;
    if (!transferNull(archive, value, !value, [] { return std::make_shared<Mutable>(); }))
        transfer(archive, const_cast<Mutable&>(*value));
}

int integerKey(const Archive& archive, const std::string& key);

/// Each key once, where it first stands, with the value it last has. One pass, whatever the number of keys.
template <class Key, class T>
void readMap(Archive& archive, Map<Key, T>& map, const std::vector<std::string>& keysRead) {
    using Index = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, Key>;
    std::unordered_map<Index, std::size_t> entryOf;
    std::vector<std::size_t> lastRead;
    map.clear();
    for (std::size_t i = 0; i < keysRead.size(); ++i) {
        Index key;
        if constexpr (std::is_same_v<Key, std::string>)
            key = keysRead[i];
        else
            key = integerKey(archive, keysRead[i]);
        if (const auto [entry, isNew] = entryOf.try_emplace(key, map.size()); !isNew) {
            lastRead[entry->second] = i;
            continue;
        }
        map.emplace_back(Key(key), T{});
        lastRead.push_back(i);
    }
    for (std::size_t entry = 0; auto& [key, value] : map)
        archive.memberAt(lastRead[entry++], value);
}

template <class Key, class T>
void transfer(Archive& archive, Map<Key, T>& map) {
    const std::vector<std::string>& keysRead = archive.beginObject();
    if (archive.isReading()) {
        readMap(archive, map, keysRead);
    } else {
        for (auto& [key, value] : map) {
            if constexpr (std::is_same_v<Key, std::string>)
                archive.member(key, value);
            else
                archive.member(std::to_string(key), value);
        }
    }
    archive.endObject();
}

template <class T>
void Slot::transferAs(Archive& archive, void* value) {
    Wire::transfer(archive, *static_cast<T*>(value));
}

} // namespace Wire
