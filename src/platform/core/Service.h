// A platform service owned by the runtime (input, store, physics, renderer, ...).
#pragma once

namespace tf {

// A platform service owned by the runtime (input, store, physics, renderer, ...). The runtime
// calls these at their places in the frame, in the order the services were added.
class Service {
public:
    virtual ~Service() = default;
    virtual void beginFrame() {}   // poll devices or the input script
    virtual void physicsStep() {}  // after every onPhysicsStep pass
    virtual void afterUpdate() {}  // after onUpdate and routines, before onLateUpdate
    virtual void endFrame() {}     // after destroys and a pending scene load
    virtual void sceneLoaded() {}  // a new scene has just joined
    virtual void draw() {}         // the 3D scene and widgets
    virtual void present() {}      // after the onInterface pass
};

} // namespace tf
