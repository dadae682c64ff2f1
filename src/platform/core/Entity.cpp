// A named, tagged node of the scene with a transform and components.
#include "platform/core/Entity.h"

#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"

namespace tf {

EntityHandle::EntityHandle(const Entity* entity) {
    // A null or off-scene entity leaves the handle empty, as it has no slot to point at yet.
    if (entity && entity->inScene()) *this = entity->handle();
}

Entity::Entity(Runtime& runtime, std::string name) : runtime_(runtime), transform_(*this), name_(std::move(name)) {}

Entity::~Entity() = default;

EntityHandle Entity::handle() const {
    return inScene() ? runtime_.scene().handleAt(slot_, generation_) : EntityHandle();
}

void Entity::setName(std::string name) {
    // An unchanged name returns early and spares the scene the work of filing the entity again.
    if (name == name_) return;
    name_ = std::move(name);
    if (inScene()) runtime_.scene().renamed(*this);
}

void Entity::setTag(std::string tag) {
    if (tag == tag_) return;
    tag_ = std::move(tag);
    if (inScene()) runtime_.scene().retagged(*this);
}

void Entity::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    if (inScene())
        runtime_.scene().activationChanged(*this);
    else
        activeInHierarchy_ = active && (!parent() || parent()->activeInHierarchy_);
}

Entity* Entity::parent() const {
    const Transform* p = transform_.parent();
    return p ? &p->entity() : nullptr;
}

void Entity::parentChanged() {
    if (inScene()) runtime_.scene().activationChanged(*this);
}

void Entity::attach(std::unique_ptr<Component> component, FramePassSet passes) {
    component->entity_ = this;
    component->passes_ = passes;
    components_.push_back(std::move(component));
    // The parameter was moved from above, so the component is reached through the list; its owner
    // and passes are set before the scene sees it.
    if (inScene()) runtime_.scene().attached(*components_.back());
}

void Entity::reserve(std::size_t components, std::size_t children) {
    // The vector's reserve takes a total, so the current size is added to the extra count.
    components_.reserve(components_.size() + components);
    transform_.children_.reserve(transform_.children_.size() + children);
}

Entity* Entity::findChild(std::string_view path) const {
    Transform* found = transform_.find(path);
    return found ? &found->entity() : nullptr;
}

void Entity::keepAcrossLoads() {
    if (transform_.parent()) transform_.setParent(nullptr);
    keepAcrossLoads_ = true;
}

bool Entity::survivesLoads() const {
    // One kept ancestor is enough, so the children of a kept entity survive with it.
    for (const Entity* e = this; e; e = e->parent())
        if (e->keepAcrossLoads_) return true;
    return false;
}

void Entity::destroy(double delaySeconds) {
    if (inScene()) runtime_.scene().destroy(*this, delaySeconds);
}

} // namespace tf
