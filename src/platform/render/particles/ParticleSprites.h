#pragma once

#include "platform/core/Service.h"

namespace tf {

class Runtime;
class WorldSprites;

// Hands the living particles of every shown system to WorldSprites as billboards turned to the
// main camera. It works at the end of the frame, after the last moves and before any service
// draws; without a camera nothing is drawn and the systems simulate on regardless.
class ParticleSprites : public Service {
public:
    explicit ParticleSprites(Runtime& runtime);

    void endFrame() override;

private:
    Runtime& runtime_;
    WorldSprites& sprites_;
};

} // namespace tf
