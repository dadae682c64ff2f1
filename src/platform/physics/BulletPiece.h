// What Bullet holds for one collider or rigid body of the scene.
#pragma once

#include "platform/physics/BulletShapes.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <vector>

class btCollisionObject;

namespace tf {

class Collider;
class Entity;

// Broadphase groups. Static objects never meet static objects, so every contact Bullet finds
// involves a body.
constexpr int kStaticGroup = 1;
constexpr int kBodyGroup = 2;

// What a Bullet object stands for: a collider on its own, or a rigid body with its solid
// colliders. Every object's user pointer leads to one.
struct Piece {
    Piece();
    ~Piece();
    Piece(const Piece&) = delete;
    Piece& operator=(const Piece&) = delete;

    Entity* entity = nullptr;
    std::uint64_t member = 0; // the collider's or body's number in the contact tracker
    bool trigger = false;
    std::vector<const Collider*> colliders; // one, or a body's parts in compound order
    glm::vec3 offset{0.0f};                 // from the entity's origin, in its turned frame
    BulletShape shape;                      // a collider on its own
    std::unique_ptr<btCollisionObject> object; // declared last: goes before its shape
};

const Piece& pieceOf(const btCollisionObject& object);

} // namespace tf
