// A behaviour attached to an entity: the component base and its hooks.
#pragma once

#include "platform/core/ComponentRecord.h"
#include "platform/core/ObjectSlabs.h"
#include "platform/core/Routine.h"

#include <cstddef>

namespace tf {

class Entity;
class Runtime;
class Transform;

// A behaviour attached to an entity. The runtime calls the hooks; a disabled component or one
// on an inactive entity gets none.
class Component : public FromObjectSlabs, private ComponentRecord {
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
    virtual void onInterface() {}
    virtual void onTrigger(Entity& /*other*/) {}
    virtual void onPointerEnter() {}
    virtual void onPointerExit() {}
    virtual void onPointerDown() {}
    virtual void onDestroy() {}
    // The component was switched on or off: its enabled flag, or its entity's activity in the
    // hierarchy, changed. Lets a service leave alone what it would otherwise look at each frame.
    virtual void onSwitched() {}

    // A speed hook, for the few components a benchmark says need it (docs/performance.md): called
    // just before the physics step of the component ahead of this one; it only reads, to start
    // loading what this one's step will read, so that the steps' waits on memory overlap.
    virtual void aheadOfPhysicsStep() const {}

protected:
    Component() = default;

private:
    friend class Entity;
    friend class Scene;
    friend class RoutineScheduler;
};

} // namespace tf
