// Components the physics tests use to see contacts and moves.
#pragma once

#include "platform/core/Entity.h"
#include "platform/core/Runtime.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/TypeRegistry.h"
#include "support/TestComponents.h"

#include <string>

namespace tf::test {

// Writes every trigger contact into the journal as "self>other". When the other entity is named
// `stickTo`, the body on this entity stops dead and turns kinematic, as an arrow does.
class TouchLog : public Component {
public:
    std::string stickTo;

    static void reflect(Reflector<TouchLog>& r) { r.field("stickTo", &TouchLog::stickTo); }

    void onTrigger(Entity& other) override {
        runtime().shared<Journal>().events.push_back(entity().name() + ">" + other.name());
        Rigidbody* body = getComponent<Rigidbody>();
        if (body && other.name() == stickTo) {
            body->velocity = glm::vec3(0.0f);
            body->setKinematic(true);
        }
    }
};

// Moves its entity by `velocity` every physics step, before the world steps.
class Carrier : public Component {
public:
    glm::vec3 velocity{0.0f};

    static void reflect(Reflector<Carrier>& r) { r.field("velocity", &Carrier::velocity); }

    void onPhysicsStep() override { transform().translate(velocity * Time::kPhysicsStep, Space::World); }
};

void registerPhysicsTestTypes();

} // namespace tf::test
