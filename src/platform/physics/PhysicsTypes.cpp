// Registers the colliders and the rigid body.
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PrimitiveColliders.h"
#include "platform/physics/Rigidbody.h"

namespace tf {

void registerPhysicsTypes() {
    TypeRegistry& registry = TypeRegistry::instance();
    registry.addComponent<BoxCollider>("BoxCollider");
    registry.addComponent<SphereCollider>("SphereCollider");
    registry.addComponent<CapsuleCollider>("CapsuleCollider");
    registry.addComponent<PlaneCollider>("PlaneCollider");
    registry.addComponent<MeshCollider>("MeshCollider");
    registry.addComponent<Rigidbody>("Rigidbody");
}

} // namespace tf
