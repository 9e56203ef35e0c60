#pragma once

#include "platform/ui/Geometry.h"

#include <vector>

namespace Ui {

/// A solid made of coloured triangles, put together from simple shapes. Y is up; angles are degrees.
class Mesh {
public:
    struct Vertex {
        Vec3 position;
        Vec3 normal;
        Color color;
    };

    /// Turns a profile of (radius, height) points, listed from the bottom up, about the Y axis.
    static Mesh lathe(const std::vector<Vec2>& profile, Color color, int sides = 14);
    static Mesh sphere(double radius, Color color, int sides = 14);
    /// Stands on Y = 0.
    static Mesh cylinder(double radius, double height, Color color, int sides = 14);
    /// Stands on Y = 0.
    static Mesh box(Vec3 size, Color color);
    /// Centred, with rounded edges.
    static Mesh roundedCube(double side, double radius, Color color);
    /// A simple polygon in the XY plane, listed anticlockwise, made that thick about Z = 0.
    static Mesh extrude(const std::vector<Vec2>& outline, double depth, Color color);

    Mesh moved(Vec3 offset) const;
    Mesh scaled(Vec3 factors) const;
    Mesh turnedX(double degrees) const;
    Mesh turnedY(double degrees) const;
    Mesh turnedZ(double degrees) const;
    /// With a drawn line around its silhouette: a slightly larger copy of which only the far side shows.
    Mesh outlined(double width, Color color) const;

    Mesh& operator+=(const Mesh& other);
    friend Mesh operator+(Mesh left, const Mesh& right) { return left += right; }

    /// Three to a triangle, anticlockwise from outside.
    const std::vector<Vertex>& vertices() const { return m_vertices; }

private:
    Mesh turned(double Vec3::*from, double Vec3::*to, double degrees) const;
    void addFlatTriangle(Vec3 a, Vec3 b, Vec3 c, Color color);

    std::vector<Vertex> m_vertices;
};

} // namespace Ui
