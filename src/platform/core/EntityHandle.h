#pragma once

#include <cstdint>

namespace tf {

class Entity;
class Scene;

// A weak reference to an entity: once the entity is destroyed (or its slot reused) it reads as
// "does not exist" instead of dangling.
class EntityHandle {
public:
    EntityHandle() = default;
    EntityHandle(const Scene* scene, std::uint32_t index, std::uint32_t generation)
        : scene_(scene), index_(index), generation_(generation) {}
    // Convenience: the handle of a live entity, or an empty handle for nullptr.
    EntityHandle(const Entity* entity); // NOLINT(google-explicit-constructor)

    Entity* get() const;
    Entity* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool exists() const { return get() != nullptr; }

    bool operator==(const EntityHandle& other) const {
        return scene_ == other.scene_ && index_ == other.index_ && generation_ == other.generation_;
    }

private:
    const Scene* scene_ = nullptr;
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

} // namespace tf
