#pragma once

#include "platform/scene/Json.h"
#include "platform/scene/ReadContext.h"

namespace tf {

class Entity;

// Turns one entity description of a scene or template file into batch entities:
//   {"name", "tag", "active", "keepAcrossLoads", "template", "transform": {"position",
//    "rotation" (Euler degrees), "scale"}, "components": [{"type", "enabled", fields...}],
//    "children": [...]}
class EntityBuilder {
public:
    explicit EntityBuilder(ReadContext& ctx) : ctx_(ctx) {}

    Entity& build(const Json& desc, Entity* parent);
    // How many entities a description makes, templates not expanded (for load progress).
    static std::size_t count(const Json& desc);

private:
    Entity& instantiateTemplate(const Json& path, Entity* parent);
    void applyTransform(const Json& transform, Entity& entity);
    void applyComponents(const Json& components, Entity& entity);
    void applyFields(const Json& entry, Component& component, const struct TypeInfo& info);

    ReadContext& ctx_;
};

} // namespace tf
