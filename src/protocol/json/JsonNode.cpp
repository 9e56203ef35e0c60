#include "protocol/json/JsonNode.h"

#include "platform/core/Utf8.h"
#include "protocol/json/JsonScalars.h"
#include "protocol/json/JsonWriter.h"

#include <nlohmann/json.hpp>

struct JsonNode::Value {
    Kind kind = Kind::Absent;
    std::string text;
    std::vector<std::string> keys;
    std::vector<JsonNode> items;
};

/// Receives the parser's events. A tree of our own keeps the order of keys and the spelling of numbers.
class JsonNode::Builder {
public:
    bool null() { return add(Kind::Null); }
    bool boolean(bool value) { return add(Kind::Boolean, value ? "true" : "false"); }
    bool number_integer(std::int64_t value) { return add(Kind::Number, std::to_string(value)); }
    bool number_unsigned(std::uint64_t value) { return add(Kind::Number, std::to_string(value)); }
    bool string(std::string& text) { return add(Kind::Text, std::move(text)); }
    bool binary(nlohmann::json::binary_t&) { return false; }
    bool start_array(std::size_t) { return add(Kind::Array); }
    bool start_object(std::size_t) { return add(Kind::Object); }
    bool end_array() { return close(); }
    bool end_object() { return close(); }

    bool number_float(double, std::string spelling) {
        // The parser puts the locale's decimal separator in place of the point.
        if (const std::size_t separator = spelling.find_first_not_of("0123456789+-eE"); separator != spelling.npos)
            spelling[separator] = '.';
        return add(Kind::Number, std::move(spelling));
    }

    bool key(std::string& key) {
        m_open.back()->keys.push_back(std::move(key));
        return true;
    }

    // The parser's own message quotes the text, which may hold a password.
    bool parse_error(std::size_t position, const std::string&, const std::exception&) {
        throw JsonError("Invalid JSON at byte " + std::to_string(position));
    }

    JsonNode root;

private:
    bool add(Kind kind, std::string text = {}) {
        if (++m_values > MAX_VALUES)
            throw JsonError("JSON with too many values");
        const auto value = std::make_shared<Value>(Value{kind, std::move(text)});
        (m_open.empty() ? root : m_open.back()->items.emplace_back()).m_value = value;
        if (kind == Kind::Array || kind == Kind::Object)
            m_open.push_back(value.get());
        if (m_open.size() > MAX_DEPTH)
            throw JsonError("JSON nested too deeply");
        return true;
    }

    bool close() {
        m_open.pop_back();
        return true;
    }

    std::vector<Value*> m_open;
    std::size_t m_values = 0;
};

namespace {
const JsonNode absent;
}

JsonNode JsonNode::parse(std::string_view text) {
    const std::string valid = Platform::Utf8::encode(Platform::Utf8::decode(text.substr(0, text.find('\0'))));
    Builder builder;
    nlohmann::json::sax_parse(valid, &builder);
    return builder.root;
}

JsonNode JsonNode::tryParse(std::string_view text) {
    try {
        return parse(text);
    } catch (const JsonError&) {
        return {};
    }
}

const JsonNode::Value& JsonNode::value() const {
    static const Value nothing;
    return m_value ? *m_value : nothing;
}

JsonNode::Kind JsonNode::kind() const {
    return value().kind;
}

const JsonNode& JsonNode::operator[](std::string_view key) const {
    for (std::size_t i = keys().size(); i-- > 0;)
        if (keys()[i] == key)
            return items()[i];
    return absent;
}

const JsonNode& JsonNode::at(std::size_t index) const {
    return index < size() ? items()[index] : absent;
}

const std::vector<JsonNode>& JsonNode::items() const {
    return value().items;
}

const std::vector<std::string>& JsonNode::keys() const {
    return value().keys;
}

const std::string& JsonNode::asText() const {
    return value().text;
}

int JsonNode::asInt() const {
    return Wire::toNumber<int>(asText()).value_or(0);
}

std::int64_t JsonNode::asLong() const {
    return Wire::toNumber<std::int64_t>(asText()).value_or(0);
}

double JsonNode::asDouble() const {
    return Wire::toNumber<double>(asText()).value_or(0);
}

bool JsonNode::asBool() const {
    return Wire::toBool(asText()).value_or(!asText().empty());
}

std::string JsonNode::toJson() const {
    JsonNode node = *this;
    return exists() ? Wire::writeJson(node) : "";
}
