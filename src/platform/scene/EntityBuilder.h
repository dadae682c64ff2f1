#pragma once

#include "platform/scene/Json.h"
#include "platform/scene/ReadContext.h"

#include <vector>

namespace tf {

class Entity;
class EntityHandle;
struct PlannedComponent;
struct PlannedEntity;

// Turns one entity description of a scene or template file into batch entities:
//   {"name", "tag", "active", "keepAcrossLoads", "template" or "model", "transform": {"position",
//    "rotation" (Euler degrees), "scale"}, "components": [{"type", "enabled", fields...}],
//    "children": [...]}
// A "model" ("models/knight_blue.glb") makes the entity as the model's root, with its nodes as
// children; the rest of the description then changes that root as it would a template's.
class EntityBuilder {
public:
    explicit EntityBuilder(ReadContext& ctx) : ctx_(ctx) {}

    Entity& build(const Json& desc, Entity* parent);
    // The same, also writing every step into the plan and noting in `handles` where the entity
    // handles of the captured field values sit, in the order a TemplatePlan writes them.
    Entity& build(const Json& desc, Entity* parent, PlannedEntity& plan, std::vector<EntityHandle*>& handles);
    // How many entities a description makes, templates not expanded (for load progress).
    static std::size_t count(const Json& desc);

private:
    // Each step below writes into its plan, when it has one.
    Entity& build(const Json& desc, Entity* parent, PlannedEntity* plan);
    Entity& instantiateTemplate(const Json& path, Entity* parent, PlannedEntity* plan);
    Entity& buildModel(const Json& path, Entity* parent, PlannedEntity* plan);
    void applyTransform(const Json& transform, Entity& entity, PlannedEntity* plan);
    void applyComponents(const Json& components, Entity& entity, PlannedEntity* plan);
    void applyFields(const Json& entry, Component& component, const struct TypeInfo& info, PlannedComponent* plan);

    ReadContext& ctx_;
    std::vector<EntityHandle*>* handles_ = nullptr;
};

} // namespace tf
