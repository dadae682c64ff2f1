// Registration of the collider and rigid body components.
#include "platform/physics/PhysicsTypes.h"

#include "platform/physics/MeshCollider.h"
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
