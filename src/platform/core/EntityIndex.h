#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tf {

class Entity;

// Entities by a name or a tag, each key's list in creation order. Convoys come and go by the
// hundred, so a removal only leaves a hole; a list closes up once half of it is holes.
class EntityIndex {
public:
    EntityIndex() = default;
    EntityIndex(const EntityIndex&) = delete;
    EntityIndex& operator=(const EntityIndex&) = delete;

    void add(const std::string& key, Entity& entity);
    void remove(const std::string& key, const Entity& entity);
    Entity* firstActive(std::string_view key) const;
    std::vector<Entity*> allActive(std::string_view key) const;

private:
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    struct Entry {
        std::uint64_t serial;
        Entity* entity; // null once removed
    };
    struct List {
        std::vector<Entry> entries;
        std::size_t holes = 0;
    };
    const List* listOf(std::string_view key) const;

    std::unordered_map<std::string, List, KeyHash, std::equal_to<>> lists_;
    // The list added to last, with its key: most entities share a few tags ("Untagged").
    const std::string* lastKey_ = nullptr;
    List* lastList_ = nullptr;
};

} // namespace tf
