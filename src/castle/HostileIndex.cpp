// The nearest-hostile searches: the plain scan and the grid that gives the same answers.
#include "castle/HostileIndex.h"

#include "platform/core/Entity.h"
#include "platform/core/Runtime.h"

#include <limits>

namespace tf {

namespace {

bool nearer(float d, std::uint64_t order, float bestDistance, const Entity* best) {
    return d < bestDistance || (d == bestDistance && best && order < best->id());
}

HostileIndex::Tagged& refreshed(Runtime& runtime, std::string_view tag) {
    HostileIndex& index = runtime.shared<HostileIndex>();
    auto it = index.byTag.find(tag);
    if (it == index.byTag.end()) it = index.byTag.emplace(std::string(tag), HostileIndex::Tagged{}).first;
    HostileIndex::Tagged& tagged = it->second;
    const long long frame = runtime.time().frameCount();
    if (tagged.frame == frame) return tagged;
    tagged.frame = frame;
    tagged.lateJoiners.clear();
    tagged.entities.clear();
    tagged.scratch.clear();
    for (Entity* e : runtime.scene().findAllWithTag(tag)) {
        tagged.entities.push_back(e->handle());
        tagged.scratch.push_back({e->transform().position(), e->id()});
    }
    tagged.grid.rebuild(tagged.scratch);
    return tagged;
}

} // namespace

Entity* scanNearestTagged(Runtime& runtime, std::string_view tag, const glm::vec3& from, std::vector<EntityHandle>* seen) {
    Entity* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (Entity* e : runtime.scene().findAllWithTag(tag)) {
        if (seen) seen->push_back(e->handle());
        const float d = unitDistance(from, e->transform().position());
        if (d < bestDistance) {
            bestDistance = d;
            best = e;
        }
    }
    return best;
}

Entity* gridNearestTagged(Runtime& runtime, std::string_view tag, const glm::vec3& from, std::vector<EntityHandle>* seen) {
    HostileIndex::Tagged& tagged = refreshed(runtime, tag);
    const std::optional<std::uint32_t> found = tagged.grid.nearest(from);
    Entity* best = found ? tagged.entities[*found].get() : nullptr;
    float bestDistance = best ? unitDistance(from, best->transform().position()) : std::numeric_limits<float>::infinity();
    for (const EntityHandle& handle : tagged.lateJoiners) {
        Entity* e = handle.get();
        if (!e || !e->activeInHierarchy() || !e->compareTag(tag)) continue;
        const float d = unitDistance(from, e->transform().position());
        if (nearer(d, e->id(), bestDistance, best)) {
            bestDistance = d;
            best = e;
        }
    }
    if (seen && best) seen->push_back(best->handle());
    return best;
}

Entity* findNearestTagged(Runtime& runtime, std::string_view tag, const glm::vec3& from, std::vector<EntityHandle>* seen) {
    if (runtime.shared<HostileIndex>().search == HostileSearch::scan) return scanNearestTagged(runtime, tag, from, seen);
    return gridNearestTagged(runtime, tag, from, seen);
}

void joinHostileIndex(Runtime& runtime, Entity& entity) {
    HostileIndex& index = runtime.shared<HostileIndex>();
    const auto it = index.byTag.find(entity.tag());
    // A grid not made yet this frame will find the entity through the tag lookup itself.
    if (it == index.byTag.end() || it->second.frame != runtime.time().frameCount()) return;
    it->second.lateJoiners.push_back(entity.handle());
}

} // namespace tf
