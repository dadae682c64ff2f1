// A behaviour attached to an entity: the component base and its hooks.
#pragma once

#include "platform/core/FramePasses.h"
#include "platform/core/ObjectSlabs.h"
#include "platform/core/Routine.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace tf {

class Entity;
class Runtime;
class Transform;
struct ComponentTypeList;

// A behaviour attached to an entity. The runtime calls the hooks; a disabled component or one
// on an inactive entity gets none.
class Component : public FromObjectSlabs {
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Entity& entity() const { return *entity_; }
    Transform& transform() const;
    Runtime& runtime() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool hasStarted() const { return started_; }

    template <class T>
    T* getComponent() const;

    // Runs the routine at once up to its first wait; it ends with this component or its entity.
    RoutineId startRoutine(Routine routine);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();

    virtual void onCreate() {}
    virtual void onStart() {}
    virtual void onUpdate() {}
    virtual void onLateUpdate() {}
    virtual void onPhysicsStep() {}
    // Called just before the physics step of the component ahead of this one: only reads, to
    // start loading what this one's step will read, so that the steps' waits on memory overlap.
    virtual void aheadOfPhysicsStep() const {}
    virtual void onInterface() {}
    virtual void onTrigger(Entity& /*other*/) {}
    virtual void onPointerEnter() {}
    virtual void onPointerExit() {}
    virtual void onPointerDown() {}
    virtual void onDestroy() {}
    // The component was switched on or off: its enabled flag, or its entity's activity in the
    // hierarchy, changed. Lets a service leave alone what it would otherwise look at each frame.
    virtual void onSwitched() {}

protected:
    Component() = default;

private:
    friend class Entity;
    friend class Scene;
    friend class RoutineScheduler;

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
