#include "protocol/json/JsonReader.h"

#include "protocol/json/JsonNode.h"
#include "protocol/json/JsonScalars.h"

namespace Wire {
namespace {

const JsonNode& findMember(const JsonNode& object, std::string_view key) {
    const JsonNode& exact = object[key];
    if (exact.exists())
        return exact;
    const auto found = std::ranges::find_if(object.keys(), [&](auto& other) { return equalIgnoringCase(other, key); });
    return object.at(static_cast<std::size_t>(found - object.keys().begin()));
}

/// Reads one value; each member and element gets a reader of its own. Null leaves a value that cannot be null alone.
class JsonReader final : public Archive {
public:
    JsonReader(const JsonNode& node, std::string_view name, EmptyText emptyText)
        : m_node(node), m_name(name), m_emptyText(emptyText) {}

    bool isReading() const override { return true; }

    void member(std::string_view key, Slot value) override { readMember(findMember(m_node, key), key, value); }

    void scalar(bool& value) override { assign(value, toBool(text()), "is no boolean"); }
    void scalar(int& value) override { number(value); }
    void scalar(std::int64_t& value) override { number(value); }
    void scalar(float& value) override { number(value); }
    void scalar(double& value) override { number(value); }
    void scalar(std::string& value) override { value = text(); }
    void scalar(JsonNode& value) override { value = m_node; }

    bool null(bool) override { return m_node.isNull(); }

    std::size_t beginList(std::size_t) override {
        if (!m_node.isArray() && !m_node.isNull())
            fail("is no array");
        return m_node.size();
    }

    void element(std::size_t index, Slot value) override { read(m_node.at(index), m_name, value); }

    const std::vector<std::string>& beginObject() override {
        if (!m_node.isObject() && !m_node.isNull())
            fail("is no object");
        return m_node.keys();
    }

    void memberAt(std::size_t index, Slot value) override {
        readMember(m_node.at(index), m_node.keys().at(index), value);
    }

    [[noreturn]] void fail(std::string_view problem) const override {
        throw JsonError("The value of " + std::string(m_name) + " " + std::string(problem));
    }

private:
    void readMember(const JsonNode& node, std::string_view key, Slot value) const {
        const bool isEmptyText = node.kind() == JsonNode::Kind::Text && node.asText().empty();
        if (node.exists() && !(isEmptyText && m_emptyText == EmptyText::IsAbsent))
            read(node, key, value);
    }

    void read(const JsonNode& node, std::string_view name, Slot value) const {
        JsonReader reader(node, name, m_emptyText);
        value.transfer(reader);
    }

    const std::string& text() const {
        if (m_node.isArray() || m_node.isObject())
            fail("is no single value");
        return m_node.asText();
    }

    template <class T>
    void number(T& value) const {
        assign(value, toNumber<T>(text()), "is no number that it can hold");
    }

    template <class T>
    void assign(T& value, std::optional<T> converted, std::string_view problem) const {
        if (converted)
            value = *converted;
        else if (!m_node.isNull())
            fail(problem);
    }

    const JsonNode& m_node;
    const std::string_view m_name;
    const EmptyText m_emptyText;
};

} // namespace

void readJson(const JsonNode& node, Slot value, EmptyText emptyText) {
    JsonReader reader(node, "the document", emptyText);
    value.transfer(reader);
}

} // namespace Wire
