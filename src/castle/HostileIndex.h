// Finds a unit's nearest hostile unit by tag, through a grid instead of a scan of every unit.
#pragma once

#include "castle/PointGrid.h"
#include "platform/core/EntityHandle.h"

#include <glm/glm.hpp>

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tf {

class Entity;
class Runtime;

// How units look for their nearest hostile unit. Both give the same unit every time: the
// nearest of the active entities with the tag, the first of them in the tag lookup's order
// when several are equally near.
enum class HostileSearch {
    grid, // a grid of the tag's entities, made at the frame's first search
    scan, // every entity with the tag, measured one after another
};

// The runtime's grids, one per tag, held as a shared value (never dumped). A grid is made from
// the tag lookup at the first search of each frame: units move only after the frame's updates
// (navigation walks them then), so every search of one update pass sees them where a scan would.
// Units made later in the same frame join a short list that every search also measures.
struct HostileIndex {
    HostileSearch search = HostileSearch::grid;

    struct Tagged {
        long long frame = -1; // when the grid was made
        PointGrid grid;
        std::vector<EntityHandle> entities; // by the grid's point index
        std::vector<EntityHandle> lateJoiners;
        std::vector<PointGrid::Point> scratch;
    };
    std::map<std::string, Tagged, std::less<>> byTag;
};

// The nearest active entity tagged `tag` to a point, or null; `seen`, when given, receives the
// entities the search found: with the scan every one with the tag, with the grid the nearest.
Entity* findNearestTagged(Runtime& runtime, std::string_view tag, const glm::vec3& from,
                          std::vector<EntityHandle>* seen = nullptr);
// Each way on its own, for comparing them.
Entity* scanNearestTagged(Runtime& runtime, std::string_view tag, const glm::vec3& from,
                          std::vector<EntityHandle>* seen = nullptr);
Entity* gridNearestTagged(Runtime& runtime, std::string_view tag, const glm::vec3& from,
                          std::vector<EntityHandle>* seen = nullptr);
// Tells the grids about an entity made during play, so searches later in the frame find it.
void joinHostileIndex(Runtime& runtime, Entity& entity);

} // namespace tf
