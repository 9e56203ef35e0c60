#pragma once

#include "platform/ui/Geometry.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class QObject;

namespace Ui {

class Component;
class Markup;
class Mesh;
class Picture;
class Value;

using Properties = std::vector<std::pair<std::string, Value>>;

/// A weak handle on one object of the scene, a 2D item or a 3D node. Main thread only.
///
/// A failed lookup, an unknown property and any use of a handle whose object is gone are logged as errors, which fail
/// the test they happen in; the call then does nothing. The tree consists of the objects that have an `objectName`:
/// unnamed rows, columns and wrappers are see-through, so a layout can be rearranged without touching its controller.
class Node {
public:
    Node() = default;
    explicit Node(QObject* object);

    /// False for an empty handle and once the object has been destroyed.
    explicit operator bool() const { return object() != nullptr; }
    bool operator==(const Node& other) const { return object() == other.object(); }

    std::string name() const;
    /// The names from the scene down, for messages.
    std::string path() const;
    Node parent() const;
    std::vector<Node> children() const;
    /// Each step of "Panel/SendButton/Text" is the nearest descendant of that name, hidden ones included.
    Node find(std::string_view path) const;
    /// The same, where absence is no fault.
    Node tryFind(std::string_view path) const;

    /// Makes the layout <templateName>.qml and appends it to this object. It is named after the template unless the
    /// properties give an "objectName".
    Node instantiate(std::string_view templateName) const;
    Node instantiate(std::string_view templateName, const Properties& properties) const;
    /// On a 3D node: makes a value for the `geometry` of any number of models, which lives as long as the node.
    Node makeGeometry(const Mesh& mesh) const;
    void reparent(const Node& newParent) const;
    /// Takes the object out of the tree at once. Safe inside its own handlers; nothing happens when it is gone already.
    void destroy() const;
    void destroyChildren() const;

    /// True when the object and all its ancestors are visible.
    bool isShown() const;
    void setShown(bool shown) const;
    void show() const { setShown(true); }
    void hide() const { setShown(false); }
    bool isEnabled() const;
    void setEnabled(bool enabled) const;
    void focus() const;

    /// The `text` property. Labels show it literally.
    std::string text() const;
    void setText(std::string_view text) const;
    /// For a MarkupLabel.
    void setMarkup(const Markup& markup) const;
    /// The `picture` property: a resource name such as "Images/pawns/ball". Empty shows nothing.
    void setPicture(std::string_view resourceName) const;
    void setPicture(const Picture& picture) const;

    /// Any property, grouped ones included ("font.pixelSize"). Writing replaces a binding.
    Value get(const char* property) const;
    void set(const char* property, const Value& value) const;
    bool has(const char* property) const;
    /// Calls a function of the layout that declares no parameter types.
    Value call(const char* function) const;
    Value call(const char* function, const std::vector<Value>& arguments) const;

    /// Where the object is in the window, in pixels. A 3D node gives the point that its origin is drawn at.
    Rect screenRect() const;

    /// Makes a T(node, arguments...) that lives as long as this object.
    template <class T, class... Arguments>
    T& add(Arguments&&... arguments) const {
        auto component = std::make_unique<T>(*this, std::forward<Arguments>(arguments)...);
        T& added = *component;
        adopt(std::move(component));
        return added;
    }

    /// The component of that type on this object, whoever owns it, or null.
    template <class T>
    T* component() const {
        for (Component* candidate : components()) {
            if (T* match = dynamic_cast<T*>(candidate))
                return match;
        }
        return nullptr;
    }

    /// For the platform layer.
    QObject* object() const;

private:
    struct Reference;

    QObject* require(std::string_view action) const;
    void adopt(std::unique_ptr<Component> component) const;
    std::vector<Component*> components() const;

    std::shared_ptr<Reference> m_reference;
};

/// What a property, a signal or a function of a layout carries. Reading it as another type gives that type's zero;
/// numbers convert to each other.
class Value {
public:
    using List = std::vector<Value>;
    using Data =
        std::variant<std::monostate, bool, int, double, std::string, Color, Vec2, Vec3, Rect, Node, List, Properties>;

    Value() = default;
    Value(const char* text) : m_data(std::string(text)) {}
    Value(std::string_view text) : m_data(std::string(text)) {}
    Value(std::string text) : m_data(std::move(text)) {}
    Value(bool flag) : m_data(flag) {}
    Value(int number) : m_data(number) {}
    Value(double number) : m_data(number) {}
    Value(Color color) : m_data(color) {}
    Value(Vec2 point) : m_data(point) {}
    Value(Vec3 vector) : m_data(vector) {}
    Value(Rect area) : m_data(area) {}
    Value(Node node) : m_data(std::move(node)) {}
    /// A JavaScript array.
    Value(List list) : m_data(std::move(list)) {}
    /// A JavaScript object.
    Value(Properties record) : m_data(std::move(record)) {}

    bool toBool() const { return as<bool>(); }
    /// Cuts off the fraction.
    int toInt() const;
    double toDouble() const { return std::holds_alternative<int>(m_data) ? as<int>() : as<double>(); }
    std::string toString() const { return as<std::string>(); }
    Color toColor() const { return as<Color>(); }
    Vec2 toVec2() const { return as<Vec2>(); }
    Vec3 toVec3() const { return as<Vec3>(); }
    Node toNode() const { return as<Node>(); }
    List toList() const { return as<List>(); }

    const Data& data() const { return m_data; }

private:
    template <class T>
    T as() const {
        const T* value = std::get_if<T>(&m_data);
        return value ? *value : T{};
    }

    Data m_data;
};

} // namespace Ui
