/*
 * Places a perspective camera so that the board fills the viewport, and converts between world
 * points and pixels. The constructor finds the distance and target by projecting the board's
 * outline repeatedly and correcting what is off. The board's top lies at y = 0, with z growing
 * towards the viewer.
 */
#include "board/view/BoardCamera.h"

#include "board/view/BoardGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using Ui::Vec2;
using Ui::Vec3;

namespace {

constexpr double RIM = 14;
// Pawns on the far road lean out over the edge.
constexpr double HEADROOM = 34;
constexpr int FITTING_ROUNDS = 20;

double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

} // namespace

// A viewport without a size is taken as one pixel, which keeps the divisions below from dividing
// by zero.
BoardCamera::BoardCamera(bool is3D, Vec2 viewport)
    : m_pitch(is3D ? 62 : 90),
      m_fieldOfView(is3D ? 20 : 4), m_viewport{std::max(viewport.x, 1.0), std::max(viewport.y, 1.0)} {
    for (int round = 0; round < FITTING_ROUNDS; ++round) {
        const Ui::Rect seen = boardBounds();
        // Pixels times distance over focal length gives world units, which moves the board's
        // middle to the viewport's.
        m_target.z += (seen.center().y - m_viewport.y / 2) * m_distance / focalLength();
        // The tighter direction decides: a board seen twice as wide as the viewport doubles the
        // distance.
        m_distance *= std::max(seen.width / m_viewport.x, seen.height / m_viewport.y);
    }
}

Ui::Rect BoardCamera::boardBounds() const {
    const double right = BoardGeometry::WIDTH / 2 + RIM, near = BoardGeometry::HEIGHT / 2 + RIM;
    const double top = project({0, 0, -near - HEADROOM}).y;
    const double bottom = project({0, -BoardGeometry::THICKNESS, near}).y;
    // The near edge looks widest, and the view is symmetrical, so its left end gives the whole
    // width.
    const double left = project({-right, 0, near}).x;
    return {left, top, m_viewport.x - 2 * left, bottom - top};
}

Vec3 BoardCamera::forward() const {
    return {0, -std::sin(radians(m_pitch)), -std::cos(radians(m_pitch))};
}

Vec3 BoardCamera::up() const {
    return {0, std::cos(radians(m_pitch)), -std::sin(radians(m_pitch))};
}

// In pixels: a viewport 1000 high with a 20 degree view gives about 2836.
double BoardCamera::focalLength() const {
    return m_viewport.y / 2 / std::tan(radians(m_fieldOfView / 2));
}

Vec3 BoardCamera::position() const {
    return m_target - forward() * m_distance;
}

Vec2 BoardCamera::project(Vec3 point) const {
    const Vec3 ray = point - position();
    // forward() and up() have no x part, so the dot products leave it out. The point must lie in
    // front of the camera.
    const double zoom = focalLength() / (ray.y * forward().y + ray.z * forward().z);
    return {m_viewport.x / 2 + ray.x * zoom, m_viewport.y / 2 - (ray.y * up().y + ray.z * up().z) * zoom};
}

Vec3 BoardCamera::unproject(Vec2 point) const {
    const Vec3 ray =
        forward() * focalLength() + Vec3{point.x - m_viewport.x / 2, 0, 0} + up() * (m_viewport.y / 2 - point.y);
    // Stretches the ray until it meets y = 0, which needs a ray that points down, as those within
    // the viewport do.
    return position() + ray * (-position().y / ray.y);
}
