// The nearest hit on a solid, switched-on collider in a world whose objects lead to pieces.
#include "platform/physics/BulletRaycast.h"

#include "platform/physics/BulletConvert.h"
#include "platform/physics/BulletPiece.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RoundRayHit.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

namespace tf {

namespace {

// The closest solid object along a ray, and which part of a compound it hit; triggers let the
// ray through.
struct SolidRayCallback : btCollisionWorld::ClosestRayResultCallback {
    int part = -1;

    SolidRayCallback(const btVector3& from, const btVector3& to) : ClosestRayResultCallback(from, to) {
        m_collisionFilterGroup = kStaticGroup | kBodyGroup; // a ray meets statics and bodies alike
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!ClosestRayResultCallback::needsCollision(proxy)) return false;
        return !pieceOf(*static_cast<const btCollisionObject*>(proxy->m_clientObject)).trigger;
    }

    // A collider switched off since the last step is still in Bullet's world; it is passed here.
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        const Piece& piece = pieceOf(*result.m_collisionObject);
        const bool compound = result.m_collisionObject->getCollisionShape()->isCompound();
        const int index = compound && result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : 0;
        if (index < 0 || index >= static_cast<int>(piece.colliders.size()) ||
            !piece.colliders[static_cast<std::size_t>(index)]->isActiveAndEnabled())
            return m_closestHitFraction;
        part = compound ? index : -1;
        return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
    }
};

// The exact hit on a ball or capsule, whose Bullet ray test is only close; none for other shapes.
std::optional<RoundHit> exactRoundHit(const Ray& ray, const btCollisionObject& object, int part) {
    const btCollisionShape* shape = object.getCollisionShape();
    btTransform where = object.getWorldTransform();
    if (shape->isCompound()) {
        const auto* compound = static_cast<const btCompoundShape*>(shape);
        if (part < 0 || part >= compound->getNumChildShapes()) return std::nullopt;
        where = where * compound->getChildTransform(part);
        shape = compound->getChildShape(part);
    }
    const glm::vec3 middle = toGlm(where.getOrigin());
    if (shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE)
        return rayHitsCapsule(ray, middle, middle, static_cast<const btSphereShape*>(shape)->getRadius());
    if (shape->getShapeType() == CAPSULE_SHAPE_PROXYTYPE) {
        const auto* capsule = static_cast<const btCapsuleShape*>(shape);
        const glm::vec3 half = toGlm(where.getBasis().getColumn(capsule->getUpAxis())) * capsule->getHalfHeight();
        return rayHitsCapsule(ray, middle - half, middle + half, capsule->getRadius());
    }
    return std::nullopt;
}

} // namespace

std::optional<RaycastHit> nearestSolidHit(const btCollisionWorld& world, const Ray& ray, float maxDistance) {
    const float directionLength = glm::length(ray.direction);
    if (!(directionLength > 0.0f) || !(maxDistance > 0.0f) || world.getNumCollisionObjects() == 0) return std::nullopt;
    const Ray unit{ray.origin, ray.direction / directionLength};
    // Bullet measures hits in fractions of the ray, so an endless ray is cut where it leaves
    // everything there is.
    btVector3 low, high;
    world.getBroadphase()->getBroadphaseAabb(low, high);
    const glm::vec3 farthest = glm::max(glm::abs(toGlm(low) - ray.origin), glm::abs(toGlm(high) - ray.origin));
    const float reach = std::min(maxDistance, glm::length(farthest) + 1.0f);
    const btVector3 from = toBullet(unit.origin);
    const btVector3 to = toBullet(unit.point(reach));
    SolidRayCallback nearest(from, to);
    world.rayTest(from, to, nearest);
    if (!nearest.hasHit()) return std::nullopt;

    RaycastHit hit;
    hit.entity = pieceOf(*nearest.m_collisionObject).entity;
    if (const auto round = exactRoundHit(unit, *nearest.m_collisionObject, nearest.part)) {
        hit.distance = round->distance;
        hit.point = unit.point(round->distance);
        hit.normal = round->normal;
    } else {
        hit.distance = nearest.m_closestHitFraction * reach;
        hit.point = toGlm(nearest.m_hitPointWorld);
        hit.normal = glm::normalize(toGlm(nearest.m_hitNormalWorld));
    }
    return hit;
}

} // namespace tf
