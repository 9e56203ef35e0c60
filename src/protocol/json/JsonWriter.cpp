#include "protocol/json/JsonWriter.h"

#include "protocol/json/JsonNode.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

namespace Wire {
namespace {

class JsonWriter final : public Archive {
public:
    bool isReading() const override { return false; }

    void member(std::string_view key, Slot value) override {
        separate();
        quote(key);
        text += ':';
        value.transfer(*this);
    }

    void scalar(bool& value) override { text += value ? "true" : "false"; }
    void scalar(int& value) override { text += std::to_string(value); }
    void scalar(std::int64_t& value) override { text += std::to_string(value); }
    void scalar(float& value) override { floating(value); }
    void scalar(double& value) override { floating(value); }
    void scalar(std::string& value) override { quote(value); }

    void scalar(JsonNode& node) override {
        if (null(node.isNull()))
            return;
        if (node.isObject())
            object(node);
        else if (node.isArray())
            array(node);
        else if (node.kind() == JsonNode::Kind::Text)
            quote(node.asText());
        else
            text += node.asText();
    }

    bool null(bool valueIsNull) override {
        if (valueIsNull)
            text += "null";
        return valueIsNull;
    }

    std::size_t beginList(std::size_t size) override {
        text += '[';
        return size;
    }

    void element(std::size_t, Slot value) override {
        separate();
        value.transfer(*this);
    }

    const std::vector<std::string>& beginObject() override {
        text += '{';
        return m_noKeys;
    }

    void endList() override { text += ']'; }
    void endObject() override { text += '}'; }
    [[noreturn]] void fail(std::string_view problem) const override {
        throw JsonError("A value " + std::string(problem));
    }

    std::string text;

private:
    void separate() {
        if (text.back() != '{' && text.back() != '[')
            text += ',';
    }

    void quote(std::string_view value) {
        const auto isPlain = [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
        if (std::ranges::all_of(value, isPlain))
            text.append(1, '"').append(value).append(1, '"');
        else
            text += nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }

    // The shortest digits that read back to the same value, without an exponent on any amount a game can reach.
    template <class T>
    void floating(T value) {
        if (!std::isfinite(value))
            fail("is not a finite number");
        const bool isOrdinary = value == 0 || (std::abs(value) >= 1e-4 && std::abs(value) < 1e15);
        char buffer[48];
        const auto format = isOrdinary ? std::chars_format::fixed : std::chars_format::scientific;
        const std::string_view digits(buffer, std::to_chars(buffer, std::end(buffer), value, format).ptr);
        text += digits;
        if (digits.find_first_of(".e") == digits.npos)
            text += ".0";
    }

    void object(const JsonNode& node) {
        beginObject();
        for (std::size_t i = 0; i < node.size(); ++i) {
            JsonNode value = node.at(i);
            member(node.keys()[i], value);
        }
        endObject();
    }

    void array(const JsonNode& node) {
        std::vector<JsonNode> items = node.items();
        transfer(*this, items);
    }

    const std::vector<std::string> m_noKeys{};
};

} // namespace

std::string writeJson(Slot value) {
    JsonWriter writer;
    value.transfer(writer);
    return std::move(writer.text);
}

} // namespace Wire
