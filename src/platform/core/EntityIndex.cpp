// Entities by a name or a tag, each key's list in creation order.
#include "platform/core/EntityIndex.h"

#include "platform/core/Entity.h"

#include <algorithm>
#include <utility>

namespace tf {

namespace {
bool bySerial(const EntityIndex::Entry& entry, std::uint64_t serial) { return entry.serial < serial; }
} // namespace

void EntityIndex::add(Entity& entity) {
    Place& place = entity.*place_;
    place.queued = true;
    // While `queued` is set this is an index into the queue; afterwards it is one into the key's
    // list.
    place.at = queue_.size();
    queue_.push_back(&entity);
}

void EntityIndex::remove(Entity& entity) {
    Place& place = entity.*place_;
    if (place.queued) {
        place.queued = false;
        queue_[place.at] = nullptr;
        // With 4 queued, the second removal closes the queue up (2 * 2 >= 4), so the cost of
        // moving entries is spread over the removals.
        if (++queueHoles_ * 2 >= queue_.size()) closeQueue();
        return;
    }
    List* list = std::exchange(place.list, nullptr);
    if (!list) return;
    std::vector<Entry>& entries = list->entries;
    std::size_t at = place.at;
    // The stored index is only a hint, since an insertion in the middle shifts later entries
    // without updating their places. Holes keep their serial, so the list stays sorted and the
    // binary search finds the entry.
    if (at >= entries.size() || entries[at].entity != &entity)
        at = static_cast<std::size_t>(std::lower_bound(entries.begin(), entries.end(), entity.id(), bySerial) -
                                      entries.begin());
    entries[at].entity = nullptr;
    if (++list->holes * 2 >= entries.size()) closeUp(*list);
}

void EntityIndex::closeQueue() {
    std::size_t n = 0;
    for (Entity* e : queue_)
        if (e) {
            (e->*place_).at = n;
            queue_[n++] = e;
        }
    queue_.resize(n);
    queueHoles_ = 0;
}

void EntityIndex::closeUp(List& list) {
    std::size_t n = 0;
    for (const Entry& entry : list.entries)
        if (entry.entity) {
            (entry.entity->*place_).at = n;
            list.entries[n++] = entry;
        }
    list.entries.resize(n);
    list.holes = 0;
    if (n != 0) return;
    // The remembered list is about to be erased, and the next sort would otherwise write through a
    // dangling pointer.
    if (&list == lastList_) lastList_ = nullptr;
    lists_.erase(lists_.find(*list.key));
}

void EntityIndex::sortIn() const {
    for (Entity* entity : queue_) {
        if (!entity) continue;
        const std::string& key = entity->*key_;
        // Neighbours in the queue with the same key skip the map lookup.
        if (!lastList_ || *lastKey_ != key) {
            const auto it = lists_.try_emplace(key).first;
            // Pointers to the key and list are kept beyond this call, so the map's elements must
            // not move when others are added.
            it->second.key = &it->first;
            lastKey_ = &it->first;
            lastList_ = &it->second;
        }
        std::vector<Entry>& entries = lastList_->entries;
        const std::uint64_t serial = entity->id();
        Place& place = entity->*place_;
        place.queued = false;
        place.list = lastList_;
        // New entities go last; a renamed old one goes where its serial puts it.
        if (entries.empty() || entries.back().serial < serial) {
            place.at = entries.size();
            entries.push_back({serial, entity});
        } else {
            // With serials 3, 7 and 9, serial 5 goes in at index 1, and 7 and 9 move up while
            // their places still say 1 and 2.
            const auto at = std::lower_bound(entries.begin(), entries.end(), serial, bySerial);
            place.at = static_cast<std::size_t>(at - entries.begin());
            entries.insert(at, {serial, entity});
        }
    }
    queue_.clear();
    queueHoles_ = 0;
}

const EntityIndex::List* EntityIndex::listOf(std::string_view key) const {
    if (!queue_.empty()) sortIn();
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
