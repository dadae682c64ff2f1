#include "platform/scene/EntityBuilder.h"

#include "platform/core/Entity.h"
#include "platform/core/Runtime.h"
#include "platform/scene/AssetCodec.h"
#include "platform/scene/ModelSource.h"
#include "platform/scene/Template.h"
#include "platform/scene/TemplatePlan.h"
#include "platform/scene/TypeRegistry.h"

#include <algorithm>
#include <array>

namespace tf {

namespace {

constexpr std::array kEntityKeys{"name", "tag", "active", "keepAcrossLoads", "template", "model", "transform", "components", "children"};
constexpr std::array kTransformKeys{"position", "rotation", "scale"};

// Throws at the first key outside the list, with that key pushed on the path, so a misspelt
// "postion" in a transform is reported at ".../transform/postion" instead of being ignored.
template <std::size_t N>
void rejectUnknownKeys(const Json& object, const std::array<const char*, N>& known, ReadContext& ctx, const char* what) {
    for (const auto& [key, value] : object.items()) {
        if (std::find_if(known.begin(), known.end(), [&](const char* k) { return key == k; }) != known.end()) continue;
        PathSegment segment(ctx, key);
        ctx.fail(std::string("unknown ") + what + " key");
    }
}

void requireObject(const Json& json, ReadContext& ctx) {
    if (!json.is_object()) ctx.fail("expected an object");
}

// Compares addresses, so it finds this very component and not one of equal content. A component
// that is not on the entity would give the size of the list.
std::size_t indexOn(const Entity& entity, const Component& component) {
    const auto& all = entity.components();
    return static_cast<std::size_t>(
        std::find_if(all.begin(), all.end(), [&](const auto& c) { return c.get() == &component; }) - all.begin());
}

} // namespace

std::size_t EntityBuilder::count(const Json& desc) {
    std::size_t n = 1;
    // Runs before any validation, so a malformed description still counts as 1 and build() reports
    // the error. An entity with two children, one of which has a child of its own, counts 1 + 1 +
    // 2 = 4.
    if (desc.is_object() && desc.contains("children") && desc["children"].is_array())
        for (const Json& child : desc["children"]) n += count(child);
    return n;
}

Entity& EntityBuilder::build(const Json& desc, Entity* parent) { return build(desc, parent, nullptr); }

Entity& EntityBuilder::build(const Json& desc, Entity* parent, PlannedEntity& plan, std::vector<EntityHandle*>& handles) {
    // applyFields dereferences handles_ whenever it has a plan, so the list must be set before a
    // build with a plan starts.
    handles_ = &handles;
    Entity& made = build(desc, parent, &plan);
    handles_ = nullptr;
    return made;
}

Entity& EntityBuilder::build(const Json& desc, Entity* parent, PlannedEntity* plan) {
    requireObject(desc, ctx_);
    rejectUnknownKeys(desc, kEntityKeys, ctx_, "entity");

    Entity* entity = nullptr;
    if (desc.contains("template") && desc.contains("model")) {
        PathSegment segment(ctx_, "model");
        ctx_.fail("an entity is made from a template or a model, not both");
    }
    if (desc.contains("template")) {
        PathSegment segment(ctx_, "template");
        entity = &instantiateTemplate(desc["template"], parent, plan);
    } else if (desc.contains("model")) {
        PathSegment segment(ctx_, "model");
        entity = &buildModel(desc["model"], parent, plan);
    } else {
        entity = &ctx_.batch().create("Entity", parent);
    }
    if (desc.contains("name")) {
        PathSegment segment(ctx_, "name");
        entity->setName(readString(desc["name"], ctx_));
        if (plan) plan->name = entity->name();
    }
    if (desc.contains("tag")) {
        PathSegment segment(ctx_, "tag");
        entity->setTag(readString(desc["tag"], ctx_));
        if (plan) plan->tag = entity->tag();
    }
    if (desc.contains("active")) {
        PathSegment segment(ctx_, "active");
        bool active = true;
        FieldCodec<bool>::read(desc["active"], active, ctx_);
        entity->setActive(active);
        if (plan) plan->active = active;
    }
    if (desc.contains("keepAcrossLoads")) {
        PathSegment segment(ctx_, "keepAcrossLoads");
        bool keep = false;
        FieldCodec<bool>::read(desc["keepAcrossLoads"], keep, ctx_);
        if (keep) entity->keepAcrossLoads();
        if (plan) plan->keepAcrossLoads = keep;
    }
    if (desc.contains("transform")) {
        PathSegment segment(ctx_, "transform");
        applyTransform(desc["transform"], *entity, plan);
    }
    if (desc.contains("components")) {
        PathSegment segment(ctx_, "components");
        applyComponents(desc["components"], *entity, plan);
    }
    if (desc.contains("children")) {
        PathSegment segment(ctx_, "children");
        const Json& children = desc["children"];
        if (!children.is_array()) ctx_.fail("expected an array");
        for (std::size_t i = 0; i < children.size(); ++i) {
            PathSegment index(ctx_, i);
            build(children[i], entity, plan ? &plan->children.emplace_back() : nullptr);
        }
    }
    return *entity;
}

Entity& EntityBuilder::instantiateTemplate(const Json& path, Entity* parent, PlannedEntity* plan) {
    TemplateRef ref;
    FieldCodec<TemplateRef>::read(path, ref, ctx_);
    // The dereference below needs a template, so an empty reference ends the load here.
    if (!ref) ctx_.fail("expected a template path");
    if (plan) plan->nested = ref;
    // The template builds into the same batch, under the same parent. With a plan, only the
    // reference to the template is noted, not the entities it makes.
    return ref->buildInto(ctx_.batch(), parent);
}

Entity& EntityBuilder::buildModel(const Json& path, Entity* parent, PlannedEntity* plan) {
    ModelRef ref;
    FieldCodec<ModelRef>::read(path, ref, ctx_);
    if (!ref) ctx_.fail("expected a model path");
    if (plan) plan->model = ref;
    return ref->buildInto(ctx_.batch(), parent);
}

// Parts that are absent stay as they are: with only "position" given, a template's rotation and
// scale survive.
void EntityBuilder::applyTransform(const Json& transform, Entity& entity, PlannedEntity* plan) {
    requireObject(transform, ctx_);
    rejectUnknownKeys(transform, kTransformKeys, ctx_, "transform");
    Transform& t = entity.transform();
    if (transform.contains("position")) {
        PathSegment segment(ctx_, "position");
        glm::vec3 v = t.localPosition();
        FieldCodec<glm::vec3>::read(transform["position"], v, ctx_);
        t.setLocalPosition(v);
        if (plan) plan->position = v;
    }
    if (transform.contains("rotation")) {
        PathSegment segment(ctx_, "rotation");
        // The starting value never shows, because the codec demands exactly three numbers and
        // overwrites all of them.
        glm::vec3 v(0.0f);
        FieldCodec<glm::vec3>::read(transform["rotation"], v, ctx_);
        t.setLocalEulerAngles(v);
        // The plan keeps the converted rotation, not the Euler angles from the file.
        if (plan) plan->rotation = Transform::fromEuler(v);
    }
    if (transform.contains("scale")) {
        PathSegment segment(ctx_, "scale");
        glm::vec3 v = t.localScale();
        FieldCodec<glm::vec3>::read(transform["scale"], v, ctx_);
        t.setLocalScale(v);
        if (plan) plan->scale = v;
    }
}

void EntityBuilder::applyComponents(const Json& components, Entity& entity, PlannedEntity* plan) {
    if (!components.is_array()) ctx_.fail("expected an array");
    const TypeRegistry& registry = TypeRegistry::instance();
    for (std::size_t i = 0; i < components.size(); ++i) {
        PathSegment index(ctx_, i);
        const Json& entry = components[i];
        requireObject(entry, ctx_);
        if (!entry.contains("type")) ctx_.fail("component without a \"type\"");
        std::string typeName;
        {
            // The inner scope drops "type" from the path before the fields are read. A bad "speed"
            // in entry 2 is thus reported at ".../components/2/speed", not below "type".
            PathSegment segment(ctx_, "type");
            typeName = readString(entry["type"], ctx_);
        }
        const TypeInfo* info = registry.byName(typeName);
        // A registered type without a create function is refused too, even if the entity already
        // has such a component.
        if (!info || !info->create) {
            PathSegment segment(ctx_, "type");
            ctx_.fail("unknown component \"" + typeName + "\"");
        }
        // An entry naming a component the template already has changes that one.
        Component* component = registry.findOn(entity, typeName);
        PlannedComponent* step = plan ? &plan->components.emplace_back() : nullptr;
        if (step) {
            step->type = info;
            // Either the step adds a component, or `existing` says which one of the entity's list
            // it changes. The index is taken before anything is attached.
            step->adds = !component;
            if (component) step->existing = indexOn(entity, *component);
        }
        if (!component) {
            std::unique_ptr<Component> made = info->create();
            // The raw pointer is taken before ownership moves to the entity, since `made` is empty
            // after the move and the fields still have to be applied.
            component = made.get();
            entity.attach(std::move(made), info->passes);
        }
        applyFields(entry, *component, *info, step);
    }
}

// Goes through the entry in file order, so the plan's values and the handles noted for them follow
// that order as well.
void EntityBuilder::applyFields(const Json& entry, Component& component, const TypeInfo& info, PlannedComponent* plan) {
    void* owner = info.fromComponent(component);
    for (const auto& [key, value] : entry.items()) {
        if (key == "type") continue;
        PathSegment segment(ctx_, key);
        if (key == "enabled") {
            bool enabled = true;
            FieldCodec<bool>::read(value, enabled, ctx_);
            component.setEnabled(enabled);
            // An empty first part marks the enabled flag; field values fill that part from
            // capture() instead.
            if (plan) plan->values.push_back({{}, enabled});
            continue;
        }
        const FieldInfo* field = info.field(key);
        if (!field) ctx_.fail("unknown field of " + info.name);
        // Fields without a reader are known to the type but cannot be set from a file, which gets
        // its own message.
        if (!field->read) ctx_.fail("a shown value of " + info.name + ", not set from files");
        field->read(owner, value, ctx_);
        // Captured after the read, so the plan holds the value that was just set, and capture() is
        // handed the list for the handles inside it.
        if (plan) plan->values.push_back({field->capture(owner, *handles_), true});
    }
}

} // namespace tf
