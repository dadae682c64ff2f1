// A template file: one entity description with its children, checked when first loaded.
#pragma once

#include "platform/scene/AssetCodec.h"
#include "platform/scene/Json.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <string>

namespace tf {

class Entity;
class EntityBatch;
class Runtime;
class TemplatePlan;

// A template file: one entity description with its children, checked when first loaded.
struct Template {
    std::string path;
    Json root;
    // Worked out by the loader; a template made in code without one is built from root.
    std::shared_ptr<const TemplatePlan> plan;

    // Builds a fresh copy into the batch; its internal references are resolved against itself.
    Entity& buildInto(EntityBatch& batch, Entity* parent) const;
};

using TemplateRef = AssetRef<Template>;

// Registers the template kind with the asset registry.
void addTemplateKind(Assets& assets);

// Creates a copy in the scene at a world position and rotation, under an optional parent;
// onCreate has run on all of it when this returns. Returns nullptr for an empty reference.
Entity* instantiate(Runtime& runtime, const TemplateRef& ref, const glm::vec3& position, const glm::quat& rotation,
                    Entity* parent = nullptr);
// The same, keeping the template's own local pose.
Entity* instantiate(Runtime& runtime, const TemplateRef& ref, Entity* parent = nullptr);

} // namespace tf
