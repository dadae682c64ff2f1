#include "platform/core/EntityBatch.h"

namespace tf {

Entity& EntityBatch::create(std::string name, Entity* parent) {
    entities_.push_back(std::make_unique<Entity>(*runtime_, std::move(name)));
    Entity& entity = *entities_.back();
    if (parent) entity.transform().setParent(&parent->transform(), false);
    return entity;
}

std::vector<Entity*> EntityBatch::roots() const {
    std::vector<Entity*> found;
    for (const auto& e : entities_) {
        // A batch entity's parent is either another batch entity or one already in the scene.
        const Entity* parent = e->parent();
        if (!parent || parent->inScene()) found.push_back(e.get());
    }
    return found;
}

} // namespace tf
