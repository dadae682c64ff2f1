// What every scene starts with, whatever the scene before it left behind.
#pragma once

#include "platform/core/Service.h"

namespace tf {

class Runtime;

// A battle left with its sound switched off leaves the sound paused, and every scene change
// leaves one marked as on its way; a new scene starts over: the sound paused only when the
// stored switch is off, and no scene change pending. (The clock starts over in the scene
// manager; the pause gives back the volume it took when its HUD goes.)
class SceneStart : public Service {
public:
    explicit SceneStart(Runtime& runtime) : runtime_(runtime) {}

    void sceneLoaded() override;

private:
    Runtime& runtime_;
};

} // namespace tf
