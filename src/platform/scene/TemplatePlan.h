#pragma once

#include "platform/scene/Json.h"
#include "platform/scene/ModelSource.h"
#include "platform/scene/Template.h"
#include "platform/scene/TypeRegistry.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tf {

class Entity;
class EntityBatch;
class EntityHandle;
class Runtime;

// One component entry of a planned entity: the component it adds, or the one of the entity it
// changes, and the values the file sets on it ("enabled" among them), in the file's order.
struct PlannedComponent {
    struct Value {
        FieldWrite write; // empty for "enabled"
        bool enabled = true;
    };

    const TypeInfo* type = nullptr;
    bool adds = true;
    std::size_t existing = 0; // when it does not add: where the component sits on the entity
    std::vector<Value> values;
};

// One entity description of a template file with every value already read, applied in the
// order EntityBuilder applies the file.
struct PlannedEntity {
    TemplateRef nested; // made as a copy of another template,
    ModelRef model;     // or as a model's root, else a plain entity
    std::optional<std::string> name;
    std::optional<std::string> tag;
    std::optional<bool> active;
    bool keepAcrossLoads = false;
    std::optional<glm::vec3> position;
    std::optional<glm::quat> rotation;
    std::optional<glm::vec3> scale;
    std::vector<PlannedComponent> components;
    std::vector<PlannedEntity> children;
};

// What building a template takes, worked out once when it loads: its entities with their
// values read, the assets they name loaded and their entity references resolved to places in
// the batch. Building from the plan makes the same entities, in the same order, with the same
// values and links as reading the template's file again, without reading it.
class TemplatePlan {
public:
    // Builds the template once into a scratch batch, as its load always has, so a broken file
    // throws the same LoadError at the same moment, and writes down every step on the way.
    static std::shared_ptr<const TemplatePlan> make(Runtime& runtime, const std::string& path, const Json& root);

    // Builds a fresh copy into the batch under the parent and returns its root.
    Entity& buildInto(EntityBatch& batch, Entity* parent) const;

private:
    // Points the handle-th handle written by a build at the target-th entity it made.
    struct Link {
        std::size_t handle;
        std::size_t target;
    };

    Entity& build(const PlannedEntity& planned, EntityBatch& batch, Entity* parent,
                  std::vector<EntityHandle*>& handles) const;

    PlannedEntity root_;
    std::vector<Link> links_;
    std::size_t handleCount_ = 0;
    // What one copy adds to a batch, nested templates included.
    std::size_t entityCount_ = 0;
    std::size_t linkCount_ = 0;
};

} // namespace tf
