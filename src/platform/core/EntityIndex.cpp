#include "platform/core/EntityIndex.h"

#include "platform/core/Entity.h"

#include <algorithm>

namespace tf {

namespace {
template <class Entry>
bool bySerial(const Entry& entry, std::uint64_t serial) {
    return entry.serial < serial;
}
} // namespace

void EntityIndex::add(const std::string& key, Entity& entity) {
    if (!lastList_ || *lastKey_ != key) {
        const auto it = lists_.try_emplace(key).first;
        lastKey_ = &it->first;
        lastList_ = &it->second;
    }
    std::vector<Entry>& entries = lastList_->entries;
    const std::uint64_t serial = entity.id();
    // New entities go last; a renamed old one goes where its serial puts it.
    if (entries.empty() || entries.back().serial < serial)
        entries.push_back({serial, &entity});
    else
        entries.insert(std::lower_bound(entries.begin(), entries.end(), serial, bySerial<Entry>), {serial, &entity});
}

void EntityIndex::remove(const std::string& key, const Entity& entity) {
    const auto it = lists_.find(key);
    if (it == lists_.end()) return;
    List& list = it->second;
    const auto at = std::lower_bound(list.entries.begin(), list.entries.end(), entity.id(), bySerial<Entry>);
    if (at == list.entries.end() || at->entity != &entity) return;
    at->entity = nullptr;
    if (++list.holes * 2 < list.entries.size()) return;
    std::erase_if(list.entries, [](const Entry& e) { return !e.entity; });
    list.holes = 0;
    if (!list.entries.empty()) return;
    if (&list == lastList_) lastList_ = nullptr;
    lists_.erase(it);
}

const EntityIndex::List* EntityIndex::listOf(std::string_view key) const {
    const auto it = lists_.find(key);
    return it == lists_.end() ? nullptr : &it->second;
}

Entity* EntityIndex::firstActive(std::string_view key) const {
    if (const List* list = listOf(key))
        for (const Entry& e : list->entries)
            if (e.entity && e.entity->activeInHierarchy()) return e.entity;
    return nullptr;
}

std::vector<Entity*> EntityIndex::allActive(std::string_view key) const {
    std::vector<Entity*> found;
    if (const List* list = listOf(key))
        for (const Entry& e : list->entries)
            if (e.entity && e.entity->activeInHierarchy()) found.push_back(e.entity);
    return found;
}

} // namespace tf
