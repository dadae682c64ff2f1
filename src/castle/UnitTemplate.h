// What the deployment reads from a unit template before any copy of it exists.
#pragma once

#include "platform/scene/Template.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <optional>

namespace tf {

class Runtime;

struct UnitTemplateFacts {
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f}; // the template's own
    bool hasCharacter = false;                  // on the root or a child
    float damage = 0.0f;
    float lives = 0.0f;
};

// Builds a scratch copy that never joins the scene, so no component of it runs. None for an
// empty reference.
std::optional<UnitTemplateFacts> readUnitTemplate(Runtime& runtime, const TemplateRef& unit);

} // namespace tf
