// Lets physics move its entity.
#pragma once

#include "platform/core/Component.h"
#include "platform/physics/PhysicsMembership.h"
#include "platform/scene/TypeRegistry.h"

#include <glm/glm.hpp>

namespace tf {

// Lets physics move its entity. It uses the colliders on its own entity (all of them together
// as one solid); trigger colliders there ride along without blocking anything.
// A dynamic body falls, is pushed by forces and contacts, and writes its pose into the entity's
// transform after every step; moving the entity by hand puts it there. A kinematic body follows
// its entity's transform instead (also when a parent carries it) and pushes dynamic bodies aside.
class Rigidbody : public Component {
public:
    float mass = 1.0f;
    bool useGravity = true;
    // Slows the body down: each step its velocity is divided by (1 + drag * step).
    float drag = 0.0f;
    bool isKinematic = false;
    // World units per second, read and written between steps. A kinematic body's reads how fast
    // its entity carried it during the last step, and it flies on with that when switched off.
    glm::vec3 velocity{0.0f};

    static void reflect(Reflector<Rigidbody>& r);

    // A force in world space that acts through the next physics step only, so its velocity change
    // is force * step / mass. Forces on a kinematic body are dropped.
    void addForce(glm::vec3 force);
    // The same with the force given in the body's own frame, as it is turned now.
    void addRelativeForce(glm::vec3 force);
    void setKinematic(bool kinematic) { isKinematic = kinematic; }

    void onCreate() override { membership_.join(*this); }
    void onDestroy() override { membership_.leave(); }

private:
    friend class PhysicsWorld;
    glm::vec3 pendingForce_{0.0f};
    PhysicsMembership membership_;
};

} // namespace tf
