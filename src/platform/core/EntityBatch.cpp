// Entities built off-scene (by a loader or a template) that join the scene together.
#include "platform/core/EntityBatch.h"

namespace tf {

Entity& EntityBatch::create(std::string name, Entity* parent) {
    entities_.push_back(std::make_unique<Entity>(*runtime_, std::move(name)));
    Entity& entity = *entities_.back();
    if (parent) entity.transform().setParent(&parent->transform(), false);
    return entity;
}

void EntityBatch::reserve(std::size_t entities, std::size_t links) {
    entities_.reserve(entities_.size() + entities);
    links_.reserve(links_.size() + links);
}

} // namespace tf
