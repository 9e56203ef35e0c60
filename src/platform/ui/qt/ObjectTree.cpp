/*
 * Answers questions about parents and children across Qt's separate hierarchies, and delays the
 * deletion of objects. The visual parent takes precedence and the owner is the fallback, so upward
 * and downward walks agree on where an object belongs. Lookups see named objects only and look
 * through unnamed ones. Retired objects wait in a shared queue, hidden from lookups, until
 * deleteRetired() runs, which needs a living Layouts when there is something to delete.
 */
#include "platform/ui/qt/ObjectTree.h"

#include "platform/ui/qt/Layouts.h"

#include <QPointer>
#include <QQuick3DObject>
#include <QQuickItem>
#include <QQuickWindow>

#include <deque>

namespace Ui::ObjectTree {

namespace {

// Weak pointers, because a waiting object may be deleted earlier along with its owner; its entry
// then reads null.
std::deque<QPointer<QObject>> retired;

bool isRetiredItself(const QObject* object) {
    return std::ranges::find(retired, object, &QPointer<QObject>::data) != retired.end();
}

QQuick3DObject* sceneOf(const QObject* view) {
    return view->inherits("QQuick3DViewport") ? view->property("scene").value<QQuick3DObject*>() : nullptr;
}

// Null means that the owner decides, which is how parentOf() reads it.
QObject* visualParentOf(const QObject* object) {
    if (const auto* item = qobject_cast<const QQuickItem*>(object)) {
        // Qt parks pop-ups and the source items of textures near the window's root; their owner says where they belong.
        const bool parked = item->window() && item->parentItem() == item->window()->contentItem();
        return parked || item->inherits("QQuickPopupItem") ? nullptr : item->parentItem();
    }
    const auto* node = qobject_cast<const QQuick3DObject*>(object);
    // The hidden root of a View3D has no way up, so its children answer with their owner, the view.
    return node && node->parentItem() && parentOf(node->parentItem()) ? node->parentItem() : nullptr;
}

// Items lose their parent before their bindings, so `parent.width` complains during teardown. That is no fault.
void deleteQuietly(QObject* object) {
    QQmlEngine& engine = Layouts::current().engine();
    engine.setOutputWarningsToStandardError(false);
    delete object;
    engine.setOutputWarningsToStandardError(true);
}

// Unnamed children are replaced by their own named descendants: a nameless row holding "ok" and
// "cancel" contributes those two. The search stops at a named child, and a retired one is left out
// with all below it.
void collectNamed(const QObject* object, std::vector<QObject*>& named) {
    const auto visit = [&](QObject* child) {
        if (isRetiredItself(child))
            return;
        if (child->objectName().isEmpty())
            collectNamed(child, named);
        else
            named.push_back(child);
    };
    const auto visitVisual = [&](const auto& children) {
        for (QObject* child : children) {
            // Leaves out parked pop-ups, which are collected under their owner by the last loop
            // instead.
            if (visualParentOf(child) == object)
                visit(child);
        }
    };
    if (const auto* item = qobject_cast<const QQuickItem*>(object))
        visitVisual(item->childItems());
    if (const auto* node = qobject_cast<const QQuick3DObject*>(object))
        visitVisual(node->childItems());
    // Only children without a visual parent are taken here. The others are found under that
    // parent, so none is listed twice.
    for (QObject* child : object->children()) {
        if (!visualParentOf(child))
            visit(child);
    }
}

} // namespace

QObject* parentOf(const QObject* object) {
    QObject* visual = visualParentOf(object);
    return visual ? visual : object->parent();
}

QObject* namedParentOf(const QObject* object) {
    QObject* parent = parentOf(object);
    return parent && parent->objectName().isEmpty() ? namedParentOf(parent) : parent;
}

std::vector<QObject*> namedChildrenOf(const QObject* object) {
    std::vector<QObject*> named;
    collectNamed(object, named);
    return named;
}

// Searches level by level, so of two objects with the same name the one with fewer named ancestors
// below the root wins. The root itself is not compared.
QObject* nearestNamed(const QObject* root, const QString& name) {
    for (std::deque<const QObject*> open{root}; !open.empty(); open.pop_front()) {
        for (QObject* child : namedChildrenOf(open.front())) {
            if (child->objectName() == name)
                return child;
            open.push_back(child);
        }
    }
    return nullptr;
}

// A node attached to a 3D view goes into the view's scene, since the view is no 3D object itself.
// If the parent does not fit the object's kind, the cast gives null and only ownership is set.
void attach(QObject* object, QObject* parent) {
    object->setParent(parent);
    if (auto* item = qobject_cast<QQuickItem*>(object))
        item->setParentItem(qobject_cast<QQuickItem*>(parent));
    else if (auto* node = qobject_cast<QQuick3DObject*>(object))
        node->setParentItem(parent && sceneOf(parent) ? sceneOf(parent) : qobject_cast<QQuick3DObject*>(parent));
}

void retire(QObject* object) {
    // It keeps its visual parent to the end: bindings such as `parent.width` would otherwise run on null.
    object->setProperty("visible", false);
    retired.emplace_back(object);
}

// Walks up through the parents, so everything inside a retired object counts as retired too.
bool isRetired(const QObject* object) {
    if (retired.empty())
        return false;
    for (; object; object = parentOf(object)) {
        if (isRetiredItself(object))
            return true;
    }
    return false;
}

void deleteRetired() {
    // Deleting may run code that retires more objects; they join the end of the queue and are
    // handled by this same loop.
    while (!retired.empty()) {
        if (QObject* object = retired.front())
            deleteQuietly(object);
        retired.pop_front();
    }
}

} // namespace Ui::ObjectTree
