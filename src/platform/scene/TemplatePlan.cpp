#include "platform/scene/TemplatePlan.h"

#include "platform/core/EntityBatch.h"
#include "platform/scene/EntityBuilder.h"
#include "platform/scene/ReadContext.h"

#include <algorithm>
#include <stdexcept>

namespace tf {

std::shared_ptr<const TemplatePlan> TemplatePlan::make(Runtime& runtime, const std::string& path, const Json& root) {
    auto plan = std::make_shared<TemplatePlan>();
    // Nothing hands this batch to the scene; it gives the builder a place to work and the
    // references real targets to be matched against.
    EntityBatch scratch(runtime);
    ReadContext ctx(runtime, scratch, path);
    std::vector<EntityHandle*> handles;
    Entity& made = EntityBuilder(ctx).build(root, nullptr, plan->root_, handles);
    // Nested templates linked their own references during the build; what follows are this one's.
    const std::size_t nestedLinks = scratch.links().size();
    ctx.link({&made}, true);

    const auto& entities = scratch.entities();
    for (std::size_t i = nestedLinks; i < scratch.links().size(); ++i) {
        const auto& [field, target] = scratch.links()[i];
        // The last write of a field is the one whose handles the reference points into.
        const auto handle = std::find(handles.rbegin(), handles.rend(), field);
        if (handle == handles.rend())
            throw std::logic_error(path + ": an entity reference in a field type without FieldHandles");
        const auto at = std::find_if(entities.begin(), entities.end(), [&](const auto& e) { return e.get() == target; });
        // Both numbers are distances from the start. With three handles and a match on the last
        // one, rend() - handle is 3, so the index is 2.
        plan->links_.push_back({static_cast<std::size_t>(handles.rend() - handle) - 1,
                                static_cast<std::size_t>(at - entities.begin())});
    }
    plan->handleCount_ = handles.size();
    plan->entityCount_ = scratch.size();
    plan->linkCount_ = scratch.links().size();
    return plan;
}

Entity& TemplatePlan::buildInto(EntityBatch& batch, Entity* parent) const {
    // A batch of its own (an instantiate) gets its room at once; a scene's batch grows as usual.
    if (batch.empty()) batch.reserve(entityCount_, linkCount_);
    // Targets count from this copy's first entity: in a batch that already holds 5, target 2 is
    // entity 7.
    const std::size_t first = batch.size();
    std::vector<EntityHandle*> handles;
    handles.reserve(handleCount_);
    Entity& made = build(root_, batch, parent, handles);
    for (const Link& link : links_) batch.link(*handles[link.handle], *batch.entities()[first + link.target]);
    return made;
}

Entity& TemplatePlan::build(const PlannedEntity& planned, EntityBatch& batch, Entity* parent,
                            std::vector<EntityHandle*>& handles) const {
    Entity& entity = planned.nested  ? planned.nested->buildInto(batch, parent)
                     : planned.model ? planned.model->buildInto(batch, parent)
                                     : batch.create(planned.name.value_or("Entity"), parent);
    if (planned.components.size() > 1 || planned.children.size() > 1)
        entity.reserve(planned.components.size(), planned.children.size());
    if ((planned.nested || planned.model) && planned.name) entity.setName(*planned.name);
    if (planned.tag) entity.setTag(*planned.tag);
    if (planned.active) entity.setActive(*planned.active);
    if (planned.keepAcrossLoads) entity.keepAcrossLoads();

    Transform& transform = entity.transform();
    if (planned.position) transform.setLocalPosition(*planned.position);
    if (planned.rotation) transform.setLocalRotation(*planned.rotation);
    if (planned.scale) transform.setLocalScale(*planned.scale);

    for (const PlannedComponent& step : planned.components) {
        Component* component = nullptr;
        if (step.adds) {
            std::unique_ptr<Component> added = step.type->create();
            component = added.get();
            entity.attach(std::move(added), step.type->passes);
        } else {
            component = entity.components()[step.existing].get();
        }
        void* owner = step.type->fromComponent(*component);
        for (const PlannedComponent::Value& value : step.values) {
            if (value.write)
                value.write(owner, handles);
            else
                component->setEnabled(value.enabled);
        }
    }

    for (const PlannedEntity& child : planned.children) build(child, batch, &entity, handles);
    return entity;
}

} // namespace tf
