// Between our vectors and Bullet's, for the backend files.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

class btQuaternion;
class btVector3;

namespace tf {

// Between our vectors and Bullet's, for the backend files.
btVector3 toBullet(const glm::vec3& v);
btQuaternion toBullet(const glm::quat& q);
glm::vec3 toGlm(const btVector3& v);
glm::quat toGlm(const btQuaternion& q);

} // namespace tf
