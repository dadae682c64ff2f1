// A weak reference to an entity that reads as gone once it is destroyed.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace tf {

class Entity;

// One place of a scene's entity table. The generation grows each time the place is emptied,
// so an old handle to it no longer matches.
struct EntitySlot {
    std::unique_ptr<Entity> entity;
    std::uint32_t generation = 1;
};
using EntitySlots = std::vector<EntitySlot>;

// A weak reference to an entity: once the entity is destroyed (or its slot reused) it reads as
// "does not exist" instead of dangling.
class EntityHandle {
public:
    EntityHandle() = default;
    EntityHandle(const EntitySlots* slots, std::uint32_t index, std::uint32_t generation)
        : slots_(slots), index_(index), generation_(generation) {}
    // Convenience: the handle of a live entity, or an empty handle for nullptr.
    EntityHandle(const Entity* entity); // NOLINT(google-explicit-constructor)

    // Read several times a step by many components, so it stays inline. A handle is only ever
    // made for a place of the table, and the table never shrinks, so the index needs no check.
    Entity* get() const {
        if (!slots_) return nullptr;
        const EntitySlot& slot = (*slots_)[index_];
        return slot.generation == generation_ ? slot.entity.get() : nullptr;
    }
    Entity* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool exists() const { return get() != nullptr; }

    bool operator==(const EntityHandle& other) const {
        return slots_ == other.slots_ && index_ == other.index_ && generation_ == other.generation_;
    }

private:
    const EntitySlots* slots_ = nullptr;
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

} // namespace tf
