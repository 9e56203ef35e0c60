/*
 * Turns a mesh's plain list of vertices into an indexed geometry for Qt Quick 3D. Each vertex is
 * packed into ten floats, equal ones are merged through a map, and the buffers are then described
 * to Qt by attributes whose offsets must match the order in pack().
 */
#include "platform/ui/qt/MeshGeometry.h"

#include <QQuick3DGeometry>
#include <QVector3D>

#include <array>
#include <cmath>
#include <map>

namespace Ui {

namespace {

// Position, normal, colour.
using PackedVertex = std::array<float, 10>;

// Brings a colour channel from display brightness to approximately linear light: 128 becomes about
// 0.22, while 0 and 255 give 0 and 1.
float linear(std::uint8_t channel) {
    return std::pow(channel / 255.0F, 2.2F);
}

PackedVertex pack(const Mesh::Vertex& vertex) {
    const auto& [p, n, c] = vertex;
    return {float(p.x), float(p.y),  float(p.z),  float(n.x),  float(n.y),
            float(n.z), linear(c.r), linear(c.g), linear(c.b), 1};
}

template <class T>
QByteArray bytesOf(const std::vector<T>& values) {
    return {reinterpret_cast<const char*>(values.data()), static_cast<qsizetype>(values.size() * sizeof(T))};
}

} // namespace

QObject* makeGeometry(const Mesh& mesh, QObject* owner) {
    // Two triangles forming a flat, evenly coloured square have six vertices but store four, with
    // six indices. Corners that share a position but differ in normal or colour stay apart, which
    // keeps hard edges hard.
    std::map<PackedVertex, std::uint32_t> indexOf;
    std::vector<PackedVertex> vertices;
    std::vector<std::uint32_t> indices;
    float reach = 0;
    for (const Mesh::Vertex& vertex : mesh.vertices()) {
        const PackedVertex packed = pack(vertex);
        const auto [entry, isNew] = indexOf.emplace(packed, vertices.size());
        if (isNew)
            vertices.push_back(packed);
        indices.push_back(entry->second);
        reach = std::max({reach, std::abs(packed[0]), std::abs(packed[1]), std::abs(packed[2])});
    }

    using Attribute = QQuick3DGeometry::Attribute;
    auto* geometry = new QQuick3DGeometry(qobject_cast<QQuick3DObject*>(owner));
    geometry->setVertexData(bytesOf(vertices));
    geometry->setIndexData(bytesOf(indices));
    geometry->setStride(sizeof(PackedVertex));
    // The box is a cube around the origin, reaching as far as the largest coordinate: a mesh from
    // x = 1 to x = 3 gets at least -3 to 3 on every axis.
    geometry->setBounds({-reach, -reach, -reach}, {reach, reach, reach});
    geometry->addAttribute(Attribute::PositionSemantic, 0, Attribute::F32Type);
    geometry->addAttribute(Attribute::NormalSemantic, 3 * sizeof(float), Attribute::F32Type);
    geometry->addAttribute(Attribute::ColorSemantic, 6 * sizeof(float), Attribute::F32Type);
    geometry->addAttribute(Attribute::IndexSemantic, 0, Attribute::U32Type);
    return geometry;
}

} // namespace Ui
