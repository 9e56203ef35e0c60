#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// A text that is not JSON, or not of the shape asked for. The message never quotes the text, so it is safe to log.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A read-only JSON value that is cheap to copy. Looking into it never fails: what is not there is an absent node,
/// which reads as 0, false, the empty text and the empty list.
class JsonNode {
public:
    enum class Kind { Absent, Null, Boolean, Number, Text, Array, Object };

    /// A text beyond either bound is refused.
    static constexpr std::size_t MAX_DEPTH = 64;
    static constexpr std::size_t MAX_VALUES = 250000;

    JsonNode() = default;

    /// Throws JsonError. The text ends at its first 0 byte; invalid UTF-8 becomes the replacement character.
    static JsonNode parse(std::string_view text);
    /// An absent node in place of the error.
    static JsonNode tryParse(std::string_view text);

    Kind kind() const;
    bool exists() const { return kind() != Kind::Absent; }
    /// Absent or null.
    bool isNull() const { return kind() <= Kind::Null; }
    bool isArray() const { return kind() == Kind::Array; }
    bool isObject() const { return kind() == Kind::Object; }

    /// The member with exactly this key; the last one if the key is repeated.
    const JsonNode& operator[](std::string_view key) const;
    const JsonNode& at(std::size_t index) const;
    /// The elements of an array or the member values of an object, in the order of the text.
    const std::vector<JsonNode>& items() const;
    /// The keys of an object, parallel to items().
    const std::vector<std::string>& keys() const;
    std::size_t size() const { return items().size(); }

    /// A string's content, or a number or boolean as it is spelt.
    const std::string& asText() const;
    /// A plain decimal integer, quoted or not. Anything else, and a number out of range, is 0.
    int asInt() const;
    std::int64_t asLong() const;
    double asDouble() const;
    /// False for the empty text and "false" in any case, true for every other text, "0" included.
    bool asBool() const;

    /// Compact JSON text; empty for an absent node.
    std::string toJson() const;

private:
    struct Value;
    class Builder;

    const Value& value() const;

    std::shared_ptr<const Value> m_value;
};
