// Entities built off-scene (by a loader or a template) that join the scene together.
#pragma once

#include "platform/core/Entity.h"

#include <memory>
#include <string>
#include <vector>

namespace tf {

// Entities built off-scene (by a loader or a template) that join the scene together, so that
// every one of them exists before the first onCreate runs. Kept in creation (pre-)order.
class EntityBatch {
public:
    explicit EntityBatch(Runtime& runtime) : runtime_(&runtime) {}

    Runtime& runtime() const { return *runtime_; }
    Entity& create(std::string name, Entity* parent = nullptr);
    // Makes room for that many more entities and links at once, for a batch of known size.
    void reserve(std::size_t entities, std::size_t links);
    const std::vector<std::unique_ptr<Entity>>& entities() const { return entities_; }
    bool empty() const { return entities_.empty(); }
    // Points a handle field at a batch entity; the handle is filled in when the batch joins the
    // scene, before any onCreate.
    void link(EntityHandle& field, Entity& target) { links_.push_back({&field, &target}); }
    const std::vector<std::pair<EntityHandle*, Entity*>>& links() const { return links_; }
    std::size_t size() const { return entities_.size(); }

private:
    friend class Scene;
    Runtime* runtime_;
    std::vector<std::unique_ptr<Entity>> entities_;
    std::vector<std::pair<EntityHandle*, Entity*>> links_;
};

} // namespace tf
