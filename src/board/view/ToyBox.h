/*
 * Instantiates toy layouts under a parent node, with `add` taking the geometry from a cache that
 * `shape` fills on first use.
 */
#pragma once

#include "board/view/BoardGeometry.h"
#include "board/view/Toys.h"
#include "platform/ui/Node.h"

#include <map>

/// Puts toys into the 3D scene. Toys of one name share their geometry.
class ToyBox {
public:
    ToyBox(Ui::Node world, bool hasInnerRing) : world(std::move(world)), geometry(hasInnerRing) {}

    // The name alone is the key: once a name has its geometry, `build` is ignored, so shapes that
    // differ in colour or size need different names.
    Ui::Node shape(const std::string& name, const std::function<Ui::Mesh()>& build) {
        Ui::Node& known = m_shapes[name];
        return known ? known : known = world.makeGeometry(build());
    }

    Ui::Node add(const Ui::Node& parent, const std::string& name, const std::function<Ui::Mesh()>& build,
                 const char* layout = "Toy") {
        return parent.instantiate(layout, {{"objectName", name}, {"geometry", shape(name, build)}, {"world", world}});
    }

    const Ui::Node world;
    const BoardGeometry geometry;

private:
    std::map<std::string, Ui::Node> m_shapes;
};
