// Between our vectors and Bullet's, for the backend files.
#include "platform/physics/BulletConvert.h"

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btVector3.h>

namespace tf {

btVector3 toBullet(const glm::vec3& v) { return {v.x, v.y, v.z}; }
btQuaternion toBullet(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
glm::vec3 toGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
glm::quat toGlm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

} // namespace tf
