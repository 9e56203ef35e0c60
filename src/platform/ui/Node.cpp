/*
 * Gives game code a light handle on a QML object that may disappear at any time. Copies of a Node
 * share one Reference, and the methods look the object up again through object() instead of
 * keeping a raw pointer. Most operations go through require, which logs a missing object and lets
 * the caller return something empty. Properties and functions are reached by name, with values
 * converted between Value and Qt's types on the way.
 */
#include "platform/ui/Node.h"

#include "platform/core/Log.h"
#include "platform/ui/Component.h"
#include "platform/ui/Markup.h"
#include "platform/ui/qt/Conversions.h"
#include "platform/ui/qt/Layouts.h"
#include "platform/ui/qt/MeshGeometry.h"
#include "platform/ui/qt/ObjectTree.h"
#include "platform/ui/qt/PictureProvider.h"

#include <QJSValue>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QVector3D>

namespace Ui {

namespace {

void fault(const std::string& text) {
    Platform::log(Platform::LogType::Error, text);
}

// The search begins with the object itself and ends in null at the top of the tree. The class is
// matched by its name, which needs no Qt Quick 3D header.
QObject* enclosingView3D(QObject* object) {
    while (object && !object->inherits("QQuick3DViewport"))
        object = ObjectTree::parentOf(object);
    return object;
}

} // namespace

// QPointer turns null by itself when Qt deletes the object, so a handle that outlives it finds
// nothing instead of a dangling address.
struct Node::Reference {
    QPointer<QObject> object;
};

Node::Node(QObject* object) : m_reference(object ? std::make_shared<Reference>(Reference{object}) : nullptr) {}

QObject* Node::object() const {
    QObject* alive = m_reference ? m_reference->object.data() : nullptr;
    // A retired object may still exist in Qt, but it counts as gone here from that moment on.
    return alive && !ObjectTree::isRetired(alive) ? alive : nullptr;
}

// The action is there for the log message; callers pass the name of the operation, property,
// function or template.
QObject* Node::require(std::string_view action) const {
    QObject* alive = object();
    if (!alive)
        fault("No object for: " + std::string(action));
    return alive;
}

std::string Node::name() const {
    return *this ? object()->objectName().toStdString() : "";
}

std::string Node::path() const {
    // Recursion ends at the empty node above the topmost object, whose path is empty. A "panel" in
    // a "root" gives "/root/panel".
    return *this ? parent().path() + "/" + name() : "";
}

Node Node::parent() const {
    return Node(*this ? ObjectTree::namedParentOf(object()) : nullptr);
}

std::vector<Node> Node::children() const {
    std::vector<Node> nodes;
    if (const QObject* self = require("children")) {
        for (QObject* child : ObjectTree::namedChildrenOf(self))
            nodes.emplace_back(child);
    }
    return nodes;
}

Node Node::tryFind(std::string_view path) const {
    // Each step searches below the object found by the step before, and once one fails the rest
    // stay null. Empty steps are skipped, so an empty path gives this node itself and a leading
    // slash does not restart at the top.
    QObject* found = object();
    for (const QString& step : toQt(path).split('/', Qt::SkipEmptyParts))
        found = found ? ObjectTree::nearestNamed(found, step) : nullptr;
    return Node(found);
}

Node Node::find(std::string_view path) const {
    Node found = tryFind(path);
    // A path that is missing is logged here, while tryFind stays silent for callers that expect it
    // may be absent.
    if (!found)
        fault("No \"" + std::string(path) + "\" below " + this->path());
    return found;
}

Node Node::instantiate(std::string_view templateName) const {
    return instantiate(templateName, {});
}

Node Node::instantiate(std::string_view templateName, const Properties& properties) const {
    QObject* self = require(templateName);
    return Node(self ? Layouts::current().create(toQt(templateName), self, toVariantMap(properties)) : nullptr);
}

Node Node::makeGeometry(const Mesh& mesh) const {
    QObject* self = require("makeGeometry");
    // The qualification is needed: without it the member of the same name would hide the free
    // function.
    return Node(self ? Ui::makeGeometry(mesh, self) : nullptr);
}

void Node::reparent(const Node& newParent) const {
    // Both objects must be alive before the tree is touched. If this one is gone, the new parent
    // is not checked or logged.
    if (require("reparent") && newParent.require("reparent"))
        ObjectTree::attach(object(), newParent.object());
}

void Node::destroy() const {
    // Destroying a node whose object is gone does nothing and logs nothing, so it may be repeated.
    if (*this)
        ObjectTree::retire(object());
}

void Node::destroyChildren() const {
    // children() has collected the handles in a vector of its own, so retiring objects does not
    // disturb the loop.
    for (const Node& child : children())
        child.destroy();
}

bool Node::isShown() const {
    for (const QObject* step = object(); step; step = ObjectTree::parentOf(step)) {
        // An item already answers for its ancestors; a 3D node only for itself.
        if (const auto* item = qobject_cast<const QQuickItem*>(step))
            return item->isVisible();
        // An object without a "visible" property does not hide what is below it. A 3D node climbs
        // in this way until it meets the item that holds its view, which decides the rest.
        if (const QVariant visible = step->property("visible"); visible.isValid() && !visible.toBool())
            return false;
    }
    // Reached when no step was hidden or an item, and also when there was no object to begin with,
    // which then counts as not shown.
    return bool(*this);
}

void Node::setShown(bool shown) const {
    set("visible", shown);
}

bool Node::isEnabled() const {
    return get("enabled").toBool();
}

void Node::setEnabled(bool enabled) const {
    set("enabled", enabled);
}

void Node::focus() const {
    // An object that is not a QQuickItem, such as a 3D node, is left alone without a message.
    if (auto* item = qobject_cast<QQuickItem*>(require("focus")))
        item->forceActiveFocus();
}

std::string Node::text() const {
    return get("text").toString();
}

void Node::setText(std::string_view text) const {
    set("text", text);
}

void Node::setMarkup(const Markup& markup) const {
    set("markup", markup.html());
    // The plain text is written as well, so text() reads back what the user sees, without tags.
    setText(markup.plain());
}

void Node::setPicture(std::string_view resourceName) const {
    set("picture", resourceName);
}

void Node::setPicture(const Picture& picture) const {
    if (QObject* self = require("picture"))
        setPicture(PictureProvider::lend(picture, self));
}

bool Node::has(const char* property) const {
    // Unlike get, this can test for a property without logging its absence.
    return *this && QQmlProperty(object(), property).isValid();
}

Value Node::get(const char* property) const {
    QObject* self = require(property);
    if (!self)
        return {};
    const QQmlProperty source(self, property);
    // An unknown property is logged but still read: QQmlProperty then yields an invalid QVariant
    // for toValue to convert.
    if (!source.isValid())
        fault("Cannot read \"" + std::string(property) + "\" of " + path());
    return toValue(source.read());
}

void Node::set(const char* property, const Value& value) const {
    QObject* self = require(property);
    if (self && !QQmlProperty::write(self, property, toVariant(value)))
        fault("Cannot write \"" + std::string(property) + "\" of " + path());
}

Value Node::call(const char* function) const {
    return call(function, {});
}

Value Node::call(const char* function, const std::vector<Value>& arguments) const {
    QObject* self = require(function);
    if (!self)
        return {};
    QQmlEngine& engine = Layouts::current().engine();
    QJSValueList values;
    for (const Value& argument : arguments)
        values.append(engine.toScriptValue(toVariant(argument)));
    const QJSValue target = engine.toScriptValue(self);
    const QJSValue callee = target.property(function);
    // The target is passed as the instance so that "this" inside the function is the object.
    // Calling something that is not callable gives undefined, so one check afterwards covers both
    // a missing function and one that threw an error.
    const QJSValue result = callee.callWithInstance(target, values);
    if (!callee.isCallable() || result.isError())
        fault("Cannot call \"" + std::string(function) + "\" of " + path() + ": " + result.toString().toStdString());
    return toValue(result.toVariant());
}

Rect Node::screenRect() const {
    QObject* self = require("screenRect");
    if (const auto* item = qobject_cast<QQuickItem*>(self)) {
        // The item's own rectangle starts at (0, 0); mapping it to the scene takes in the position
        // and scale of its ancestors, and gives the bounding box if it is rotated.
        const QRectF area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        return {area.x(), area.y(), area.width(), area.height()};
    }
    auto* view = qobject_cast<QQuickItem*>(enclosingView3D(self));
    if (!view)
        return {};
    // A 3D node is reduced to a point in two steps, from the 3D scene into its view and from there
    // into the window's scene. The result has no width or height; without a view it is all zeros.
    const Vec3 inView = Node(view).call("mapFrom3DScene", {get("scenePosition")}).toVec3();
    const QPointF point = view->mapToScene(QPointF(inView.x, inView.y));
    return {point.x(), point.y(), 0, 0};
}

void Node::adopt(std::unique_ptr<Component> component) const {
    // Ownership moves on to Component, and this node keeps no pointer.
    Component::adopt(std::move(component));
}

std::vector<Component*> Node::components() const {
    return Component::allOn(*this);
}

} // namespace Ui
