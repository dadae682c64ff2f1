// A ray: an origin and a unit direction.
#pragma once

#include <glm/glm.hpp>

namespace tf {

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f}; // unit length
    glm::vec3 point(float distance) const { return origin + direction * distance; }
};

} // namespace tf
