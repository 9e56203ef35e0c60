#pragma once

#include "platform/ui/Mesh.h"

class QObject;

namespace Ui {

/// A geometry for 3D models, owned by a 3D node.
QObject* makeGeometry(const Mesh& mesh, QObject* owner);

} // namespace Ui
