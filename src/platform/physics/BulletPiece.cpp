// What Bullet holds for one collider or rigid body of the scene.
#include "platform/physics/BulletPiece.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

namespace tf {

Piece::Piece() = default;
Piece::~Piece() = default;

const Piece& pieceOf(const btCollisionObject& object) { return *static_cast<const Piece*>(object.getUserPointer()); }

} // namespace tf
