// Scenes for the navigation tests: a field, obstacles and agents.
#pragma once

#include "support/TestRuntime.h"

#include "platform/core/Entity.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/Navigation.h"
#include "platform/scene/Json.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <string>
#include <vector>

namespace tf::test {

inline Json vec(const glm::vec3& v) { return Json::array({v.x, v.y, v.z}); }

// A walkable square field of the given side, its surface at y = 0 around the origin.
inline Json field(float side) {
    return {{"name", "field"},
            {"components", Json::array({{{"type", "PlaneCollider"}, {"size", {side, side}}, {"walkable", true}}})}};
}

// A walkable square turned about the z axis, so it climbs (or falls) along x.
inline Json ramp(float side, float tiltDegrees) {
    Json ground = field(side);
    ground["name"] = "ramp";
    ground["transform"] = {{"rotation", {0.0f, 0.0f, tiltDegrees}}};
    return ground;
}

// The height of a tilted plane entity's surface above (x, z).
inline float surfaceHeight(const Entity& plane, float x, float z) {
    const glm::vec3 n = plane.transform().up();
    const glm::vec3 o = plane.transform().position();
    return o.y - (n.x * (x - o.x) + n.z * (z - o.z)) / n.y;
}

// A box standing on the field that agents must walk around.
inline Json crate(const std::string& name, const glm::vec3& center, const glm::vec3& size) {
    return {{"name", name},
            {"transform", {{"position", vec(center)}}},
            {"components", Json::array({{{"type", "BoxCollider"}, {"size", vec(size)}, {"obstacle", true}}})}};
}

inline Json walker(const std::string& name, const glm::vec3& position, const Json& fields = Json::object()) {
    Json agent = {{"type", "NavMeshAgent"}};
    agent.update(fields);
    return {{"name", name}, {"transform", {{"position", vec(position)}}}, {"components", Json::array({agent})}};
}

inline Json sceneOf(const std::vector<Json>& entities) { return {{"entities", entities}}; }

inline NavMeshAgent& agentOn(TestRuntime& t, const std::string& name) {
    return *t.entity(name).getComponent<NavMeshAgent>();
}

inline Navigation& navigationOf(TestRuntime& t) { return t->service<Navigation>(); }

inline glm::vec2 flat(const glm::vec3& v) { return {v.x, v.z}; }

// How far a point lies outside an axis-aligned rectangle seen from above; negative inside.
inline float outsideBy(const glm::vec3& point, const glm::vec3& center, const glm::vec3& size) {
    const glm::vec2 d = glm::abs(flat(point) - flat(center)) - flat(size) * 0.5f;
    const float outside = glm::length(glm::max(d, glm::vec2(0.0f)));
    return outside > 0.0f ? outside : std::max(d.x, d.y);
}

} // namespace tf::test
