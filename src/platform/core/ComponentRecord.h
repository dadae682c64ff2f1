// The scene's bookkeeping on each component, kept apart from the component's own API.
#pragma once

#include "platform/core/FramePasses.h"

#include <array>
#include <cstdint>

namespace tf {

class Entity;
struct ComponentTypeList;

// What the scene, the entity and the routine scheduler keep on a component to run it without
// searching: its entity, its flags, its places in the frame passes and lists, and its routines.
// Only they touch it (docs/performance.md says why it is laid out so).
struct ComponentRecord {
    // With the table pointer, one cache line: a pass over many components reads the fields of
    // their type, so the less comes before those the better.
    static constexpr std::uint32_t kNoRoutine = UINT32_MAX;
    Entity* entity_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    FramePassSet passes_ = kEveryFramePass;
    // Scheduler slot of the newest of its running routines; the slots chain the rest.
    std::uint32_t newestRoutine_ = kNoRoutine;
    std::uint64_t serial_ = 0;
    std::array<std::uint32_t, kFramePassCount> passIndex_{}; // where it sits in each pass's list
    ComponentTypeList* typeList_ = nullptr;                  // the scene's list of its type
    std::uint32_t typeIndex_ = 0;                            // where it sits in that list
    std::uint32_t pendingIndex_ = 0; // where it sits among those waiting to start, until it starts
};

} // namespace tf
