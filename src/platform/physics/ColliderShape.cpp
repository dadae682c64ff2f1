// A collider's geometry in its entity's frame, with the world scale applied.
#include "platform/physics/ColliderShape.h"

#include <glm/gtc/constants.hpp>

#include <cmath>

namespace tf {

namespace {

// Rounded shapes become coarse polyhedra: navigation only needs their outline.
constexpr int kSegments = 12;
constexpr int kCapRings = 3;

glm::vec3 unitAxis(int axis) {
    glm::vec3 v(0.0f);
    v[axis] = 1.0f;
    return v;
}

void appendBox(const ColliderShape& s, std::vector<glm::vec3>& local) {
    for (int a = 0; a < 3; ++a) {
        const int b = (a + 1) % 3;
        const int c = (a + 2) % 3;
        for (const float side : {-1.0f, 1.0f}) {
            // With halfExtents.x = 2, the two x faces sit at center.x - 2 and center.x + 2.
            const glm::vec3 faceCenter = s.center + unitAxis(a) * (side * s.halfExtents[a]);
            const auto corner = [&](float x, float y) {
                return faceCenter + unitAxis(b) * (x * s.halfExtents[b]) + unitAxis(c) * (y * s.halfExtents[c]);
            };
            // Counter-clockwise about the outward normal: b x c = a, so flip on the negative side.
            glm::vec3 quad[4] = {corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1)};
            // Swapping two opposite corners reverses the winding but keeps the diagonal from
            // quad[0] to quad[2], so the split below works for both sides.
            if (side < 0.0f) std::swap(quad[1], quad[3]);
            local.insert(local.end(), {quad[0], quad[1], quad[2], quad[0], quad[2], quad[3]});
        }
    }
}

// A capsule along its axis; a sphere is a capsule without a straight part.
void appendCapsule(const ColliderShape& s, std::vector<glm::vec3>& local) {
    const glm::vec3 u = unitAxis(s.axis);
    const glm::vec3 v = unitAxis((s.axis + 1) % 3);
    const glm::vec3 w = unitAxis((s.axis + 2) % 3); // v x w = u
    struct Ring {
        float along;
        float radius;
    };
    // Rings run from the bottom pole to the top one; the side strips join neighbours, so this
    // order must hold.
    std::vector<Ring> rings;
    const float quarter = glm::half_pi<float>();
    // With three cap rings, the angles from the pole are 30, 60 and 90 degrees; the last ring is
    // the equator at full radius.
    for (int k = 1; k <= kCapRings; ++k) {
        const float fromPole = quarter * static_cast<float>(k) / kCapRings;
        rings.push_back({-s.halfLength - s.radius * std::cos(fromPole), s.radius * std::sin(fromPole)});
    }
    // A capsule starts with its second equator, giving six rings. Without a straight part that
    // ring would coincide with the last one and add zero-area triangles, so a sphere skips it and
    // has five.
    for (int k = s.halfLength > 0.0f ? 0 : 1; k < kCapRings; ++k) {
        const float fromPole = quarter * static_cast<float>(kCapRings - k) / kCapRings;
        rings.push_back({s.halfLength + s.radius * std::cos(fromPole), s.radius * std::sin(fromPole)});
    }
    const auto point = [&](const Ring& ring, int segment) {
        // The modulo makes segment 12 reuse the angle of segment 0, so the seam closes on
        // identical points.
        const float angle = glm::two_pi<float>() * static_cast<float>(segment % kSegments) / kSegments;
        return s.center + u * ring.along + (v * std::cos(angle) + w * std::sin(angle)) * ring.radius;
    };
    const glm::vec3 bottom = s.center - u * (s.halfLength + s.radius);
    const glm::vec3 top = s.center + u * (s.halfLength + s.radius);
    for (int j = 0; j < kSegments; ++j) {
        // The bottom fan takes j + 1 before j because it faces along -u; the top fan uses the
        // opposite order.
        local.insert(local.end(), {bottom, point(rings.front(), j + 1), point(rings.front(), j)});
        for (std::size_t i = 0; i + 1 < rings.size(); ++i) {
            const glm::vec3 a = point(rings[i], j);
            const glm::vec3 b = point(rings[i], j + 1);
            const glm::vec3 c = point(rings[i + 1], j + 1);
            const glm::vec3 d = point(rings[i + 1], j);
            local.insert(local.end(), {a, b, c, a, c, d});
        }
        local.insert(local.end(), {top, point(rings.back(), j), point(rings.back(), j + 1)});
    }
}

} // namespace

void ColliderShape::appendTriangles(const glm::vec3& position, const glm::quat& rotation,
                                    std::vector<glm::vec3>& out) const {
    std::vector<glm::vec3> local;
    switch (kind) {
    case Kind::Box:
        appendBox(*this, local);
        break;
    case Kind::Sphere:
    case Kind::Capsule:
        appendCapsule(*this, local);
        break;
    case Kind::Triangles:
        for (const std::uint32_t index : indices) local.push_back(center + vertices[index]);
        break;
    }
    out.reserve(out.size() + local.size());
    // Rotation comes before translation, so the shape's center offset turns with the entity.
    for (const glm::vec3& p : local) out.push_back(position + rotation * p);
}

} // namespace tf
