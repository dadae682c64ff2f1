// The runtime's physics world: colliders, bodies, triggers and ray casts.
#pragma once

#include "platform/core/Ray.h"
#include "platform/core/Service.h"

#include <glm/glm.hpp>

#include <limits>
#include <memory>
#include <optional>

namespace tf {

class Collider;
class Component;
class Entity;
class PhysicsWorld;
class Rigidbody;
class Runtime;

struct RaycastHit {
    Entity* entity = nullptr; // stays valid at least until the end of the frame
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f}; // unit length, on the side the ray came from
    float distance = 0.0f;  // from the ray's origin to the point
};

// The runtime's physics world: the shapes of the colliders, the rigid bodies and the trigger
// contacts, stepped once per fixed physics step. Colliders and bodies join it by themselves
// when they are created; games ask it for ray casts.
//
// Trigger contacts: when a trigger collider starts to overlap another collider, the components
// on the trigger's entity get onTrigger(other) once, right after the step that found it; again
// only after the two have been apart. Touches between solid colliders are never told. One of the
// two entities must carry a rigid body (a kinematic one will do): colliders that nothing moves are
// never checked against each other, which keeps large static scenes cheap.
class Physics : public Service {
public:
    static glm::vec3 gravity() { return {0.0f, -9.81f, 0.0f}; }

    explicit Physics(Runtime& runtime);
    ~Physics() override;
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    // The nearest collider the ray meets within maxDistance. Trigger colliders are not hit: they
    // mark regions for contacts (an arrow's tip, a goal zone) and would otherwise hide what a tap
    // aims at. Entities without colliders, inactive ones and disabled colliders are passed through,
    // also when they changed since the last step. A collider without a rigid body is seen where it
    // is now, however it was moved since the step; bodies are seen where the last step left them.
    // A cast looks only at what changed, never over the whole scene.
    std::optional<RaycastHit> raycast(const Ray& ray,
                                      float maxDistance = std::numeric_limits<float>::infinity()) const;

    void physicsStep() override;

private:
    friend class PhysicsMembership;
    void join(Collider& collider);
    void join(Rigidbody& body);
    void leave(const Component& member);

    // Mutable through const: a ray cast first brings the world up to date with the scene.
    std::unique_ptr<PhysicsWorld> world_;
};

// The physics service of a runtime; throws when the runtime was booted without one.
Physics& physicsOf(Runtime& runtime);

} // namespace tf
