// Entities by a name or a tag, each key's list in creation order.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tf {

class Entity;

// Entities by a name or a tag, each key's list in creation order. Convoys come and go by the
// hundred and their names are seldom asked for, so a new entity only joins a queue; the queue
// is sorted into the lists by the next lookup. A removal only leaves a hole; a list closes up
// once half of it is holes.
class EntityIndex {
public:
    struct List;
    // What the index keeps on each entity: its key's list once sorted in, else its place in the
    // queue. `at` is where it last sat; a list that grew in the middle leaves it stale.
    struct Place {
        List* list = nullptr;
        std::size_t at = 0;
        bool queued = false;
    };
    struct Entry {
        std::uint64_t serial;
        Entity* entity; // null once removed
    };
    struct List {
        std::vector<Entry> entries;
        std::size_t holes = 0;
        const std::string* key = nullptr;
    };

    // `key` is the entity's name or tag, `place` where the index keeps its own note on it.
    EntityIndex(const std::string Entity::*key, Place Entity::*place) : key_(key), place_(place) {}
    EntityIndex(const EntityIndex&) = delete;
    EntityIndex& operator=(const EntityIndex&) = delete;

    // Adds under the entity's current key; a changed key is a remove, then an add.
    void add(Entity& entity);
    void remove(Entity& entity);
    Entity* firstActive(std::string_view key) const;
    std::vector<Entity*> allActive(std::string_view key) const;

private:
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    const List* listOf(std::string_view key) const;
    void sortIn() const;
    void closeQueue();
    void closeUp(List& list);

    const std::string Entity::*key_;
    Place Entity::*place_;
    // Lookups are const to the scene's users; sorting the queue in changes nothing they see.
    mutable std::unordered_map<std::string, List, KeyHash, std::equal_to<>> lists_;
    mutable std::vector<Entity*> queue_; // in the order added, null where removed again
    mutable std::size_t queueHoles_ = 0;
    // The list sorted into last, with its key: most entities share a few tags ("Untagged").
    mutable const std::string* lastKey_ = nullptr;
    mutable List* lastList_ = nullptr;
};

} // namespace tf
