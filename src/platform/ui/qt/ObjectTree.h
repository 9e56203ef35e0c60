#pragma once

#include <QObject>

#include <vector>

/// One tree over Qt's three: object ownership, 2D items and 3D nodes.
namespace Ui::ObjectTree {

QObject* parentOf(const QObject* object);
QObject* namedParentOf(const QObject* object);
/// The nearest named descendants, in layout order.
std::vector<QObject*> namedChildrenOf(const QObject* object);
QObject* nearestNamed(const QObject* root, const QString& name);

/// Sets the owner and the visual parent.
void attach(QObject* object, QObject* parent);

/// Marks an object as destroyed for handles and lookups, and deletes it once the running handlers have returned.
void retire(QObject* object);
bool isRetired(const QObject* object);
void deleteRetired();

} // namespace Ui::ObjectTree
