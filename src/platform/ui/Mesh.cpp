/*
 * Builds solids as flat lists of vertices, three to a triangle, without an index. Round shapes go
 * through lathe and straight ones through extrude, while roundedCube makes one face and turns
 * copies of it. The transforms return a changed copy and leave their source alone. The order of
 * the corners decides which side of a triangle is its outside, so each builder has to keep it
 * anticlockwise.
 */
#include "platform/ui/Mesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>

namespace Ui {

namespace {

constexpr double PI = std::numbers::pi;
// Faces of a lathe that meet at less than 50 degrees are shaded as one curve.
constexpr double SMOOTH_COSINE = 0.64;

double dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// A vector of length zero comes back unchanged instead of being divided by zero, so a triangle
// without area gets a zero normal.
Vec3 unit(Vec3 vector) {
    const double length = std::sqrt(dot(vector, vector));
    return length > 0 ? vector * (1 / length) : vector;
}

Vec3 cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// Twice the signed area of the triangle: positive when a, b, c run anticlockwise, zero when they
// lie on one line.
double turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// By cutting off one ear after another.
std::vector<std::array<Vec2, 3>> triangulate(std::vector<Vec2> polygon) {
    std::vector<std::array<Vec2, 3>> triangles;
    // misses counts the corners refused since the last cut. A full round without a cut ends the
    // loop, so an outline that cannot be cut further does not hang it. A simple polygon of n
    // corners gives n - 2 triangles: a square gives two.
    for (std::size_t i = 0, misses = 0; polygon.size() >= 3 && misses < polygon.size(); i = (i + 1) % polygon.size()) {
        const std::size_t tip = (i + 1) % polygon.size();
        const Vec2 a = polygon[i], b = polygon[tip], c = polygon[(i + 2) % polygon.size()];
        // Strictly inside: the ear's own corners lie on its edges and must not count, or no ear
        // could ever be cut.
        const auto isInside = [&](Vec2 p) { return turn(a, b, p) > 0 && turn(b, c, p) > 0 && turn(c, a, p) > 0; };
        // A negative turn is a notch, not an ear. A turn of zero is accepted, which removes
        // corners in the middle of a straight edge.
        if (turn(a, b, c) < 0 || std::ranges::any_of(polygon, isInside)) {
            ++misses;
            continue;
        }
        triangles.push_back({a, b, c});
        polygon.erase(polygon.begin() + static_cast<std::ptrdiff_t>(tip));
        misses = 0;
    }
    return triangles;
}

// The normal of a profile's segment at its end towards `neighbour`.
Vec3 profileNormal(const std::vector<Vec2>& profile, std::size_t segment, std::size_t neighbour) {
    const auto flat = [&](std::size_t i) {
        // The segment's direction turned a quarter towards the outside: for a wall going straight
        // up, (0, 1) becomes (1, 0), away from the axis.
        return unit({profile[i + 1].y - profile[i].y, profile[i].x - profile[i + 1].x, 0});
    };
    // The first segment has no predecessor: its i - 1 wraps round to the largest size_t and fails
    // this range check, as does the index after the last segment. Both ends then keep the flat
    // normal.
    const bool curves = neighbour < profile.size() - 1 && dot(flat(segment), flat(neighbour)) > SMOOTH_COSINE;
    return curves ? unit(flat(segment) + flat(neighbour)) : flat(segment);
}

} // namespace

Mesh Mesh::lathe(const std::vector<Vec2>& profile, Color color, int sides) {
    Mesh mesh;
    for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
        const std::array normals{profileNormal(profile, i, i - 1), profileNormal(profile, i, i + 1)};
        for (int side = 0; side < sides; ++side) {
            // The two triangles of one quad, each corner given as which end of the segment and
            // which side of the slice.
            for (const auto& [end, step] : {std::pair(0, 0), {0, 1}, {1, 1}, {0, 0}, {1, 1}, {1, 0}}) {
                // The half step makes flat sides face the axes when there are four: the corners
                // then stand at 45, 135, 225 and 315 degrees.
                const double angle = 2 * PI * (side + step + 0.5) / sides;
                const auto around = [angle](double radius, double y) {
                    return Vec3{radius * std::sin(angle), y, radius * std::cos(angle)};
                };
                const Vec2 point = profile[i + end];
                mesh.m_vertices.push_back({around(point.x, point.y), around(normals[end].x, normals[end].y), color});
            }
        }
    }
    return mesh;
}

Mesh Mesh::sphere(double radius, Color color, int sides) {
    std::vector<Vec2> profile;
    // Neighbouring rings differ by 180 / rings degrees. Four rings give 45, whose cosine of 0.71
    // still passes SMOOTH_COSINE; three would give 60 and a faceted ball. The default 14 sides
    // make 8 rings.
    const int rings = std::max(4, sides / 2 + 1);
    for (int ring = 0; ring <= rings; ++ring)
        profile.push_back({radius * std::sin(PI * ring / rings), -radius * std::cos(PI * ring / rings)});
    return lathe(profile, color, sides);
}

Mesh Mesh::cylinder(double radius, double height, Color color, int sides) {
    return lathe({{0, 0}, {radius, 0}, {radius, height}, {0, height}}, color, sides);
}

Mesh Mesh::box(Vec3 size, Color color) {
    return extrude({{-size.x / 2, 0}, {size.x / 2, 0}, {size.x / 2, size.y}, {-size.x / 2, size.y}}, size.z, color);
}

Mesh Mesh::roundedCube(double side, double radius, Color color) {
    // Half the side of the inner cube that remains when the rounding is taken off. The surface
    // lies at the distance radius from it.
    const double core = side / 2 - radius;
    const std::array stops{-side / 2, -core - radius * 0.45, -core, core, core + radius * 0.45, side / 2};
    Mesh face;
    for (std::size_t row = 0; row + 1 < stops.size(); ++row) {
        for (std::size_t column = 0; column + 1 < stops.size(); ++column) {
            for (const auto& [right, up] : {std::pair(0, 0), {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}) {
                const Vec3 sharp{stops[column + right], stops[row + up], side / 2};
                // The nearest point of the inner cube. In the middle of the face the difference
                // points straight at Z, so the face stays flat at side / 2; beyond core it leans
                // outwards and forms the rounding. Along the border it leans equally towards the
                // neighbouring face, so the turned copies meet without a gap.
                const Vec3 inner{std::clamp(sharp.x, -core, core), std::clamp(sharp.y, -core, core), core};
                face.m_vertices.push_back({inner + unit(sharp - inner) * radius, unit(sharp - inner), color});
            }
        }
    }
    return face + face.turnedY(90) + face.turnedY(180) + face.turnedY(270) + face.turnedX(90) + face.turnedX(270);
}

Mesh Mesh::extrude(const std::vector<Vec2>& outline, double depth, Color color) {
    const auto front = [depth](Vec2 point) { return Vec3{point.x, point.y, depth / 2}; };
    const auto back = [depth](Vec2 point) { return Vec3{point.x, point.y, -depth / 2}; };
    Mesh mesh;
    for (const auto& [a, b, c] : triangulate(outline)) {
        mesh.addFlatTriangle(front(a), front(b), front(c), color);
        // The back takes the corners in reverse, so that it faces away from the front.
        mesh.addFlatTriangle(back(c), back(b), back(a), color);
    }
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        // The wall's order relies on an anticlockwise outline. A clockwise one would turn the
        // walls inwards, and a convex one would also get no front or back.
        mesh.addFlatTriangle(back(a), back(b), front(b), color);
        mesh.addFlatTriangle(back(a), front(b), front(a), color);
    }
    return mesh;
}

void Mesh::addFlatTriangle(Vec3 a, Vec3 b, Vec3 c, Color color) {
    for (const Vec3 corner : {a, b, c})
        m_vertices.push_back({corner, unit(cross(b - a, c - a)), color});
}

Mesh Mesh::moved(Vec3 offset) const {
    Mesh mesh = *this;
    for (Vertex& vertex : mesh.m_vertices)
        vertex.position = vertex.position + offset;
    return mesh;
}

Mesh Mesh::scaled(Vec3 factors) const {
    Mesh mesh = *this;
    for (auto& [position, normal, color] : mesh.m_vertices) {
        position = {position.x * factors.x, position.y * factors.y, position.z * factors.z};
        // Normals are divided by the factors to stay perpendicular to the stretched surface: with
        // factors (2, 1, 1), a normal along (1, 1, 0) leans to (0.5, 1, 0). So no factor may be
        // zero.
        normal = unit({normal.x / factors.x, normal.y / factors.y, normal.z / factors.z});
    }
    return mesh;
}

// A positive angle turns the first axis towards the second: turnedY(90) carries what faces +Z to
// +X.
Mesh Mesh::turned(double Vec3::*from, double Vec3::*to, double degrees) const {
    const double sine = std::sin(degrees * PI / 180), cosine = std::cos(degrees * PI / 180);
    Mesh mesh = *this;
    for (Vertex& vertex : mesh.m_vertices) {
        for (Vec3* vector : {&vertex.position, &vertex.normal}) {
            // Both results need the old values, and the first assignment already overwrites one of
            // them.
            const Vec3 old = *vector;
            vector->*from = old.*from * cosine - old.*to * sine;
            vector->*to = old.*from * sine + old.*to * cosine;
        }
    }
    return mesh;
}

Mesh Mesh::turnedX(double degrees) const {
    return turned(&Vec3::y, &Vec3::z, degrees);
}

Mesh Mesh::turnedY(double degrees) const {
    return turned(&Vec3::z, &Vec3::x, degrees);
}

Mesh Mesh::turnedZ(double degrees) const {
    return turned(&Vec3::x, &Vec3::y, degrees);
}

Mesh Mesh::outlined(double width, Color color) const {
    // Corners that coincide move together, or the copy would split along sharp edges.
    const auto spot = [](Vec3 p) {
        // Rounds to steps of 0.05, so corners that differ by tiny rounding errors usually share a
        // key.
        return std::array{std::lround(p.x * 20), std::lround(p.y * 20), std::lround(p.z * 20)};
    };
    // Each corner moves as far as it takes to clear every face that meets there, within reason.
    std::map<std::array<long, 3>, Vec3> outward;
    for (const Vertex& vertex : m_vertices) {
        Vec3& push = outward[spot(vertex.position)];
        // Adds just what is missing along this normal. At a box corner the three faces build up
        // (1, 1, 1), and a second triangle of the same face adds nothing. The clamp keeps opposing
        // normals from adding more than one unit.
        push = push + vertex.normal * std::clamp(1 - dot(push, vertex.normal), 0.0, 1.0);
    }

    Mesh mesh = *this;
    // Walking backwards reverses each triangle's corners, so the copy faces inwards and its near
    // side can be culled. The loop reads m_vertices, not the growing mesh, whose iterators
    // push_back could invalidate.
    for (auto vertex = m_vertices.rbegin(); vertex != m_vertices.rend(); ++vertex)
        mesh.m_vertices.push_back({vertex->position + outward[spot(vertex->position)] * width, {0, -1, 0}, color});
    return mesh;
}

Mesh& Mesh::operator+=(const Mesh& other) {
    m_vertices.insert(m_vertices.end(), other.m_vertices.begin(), other.m_vertices.end());
    return *this;
}

} // namespace Ui
