// Hands every shown particle to the world sprites as a billboard turned to the camera.
#pragma once

#include "platform/core/Service.h"
#include "platform/render/WorldSprites.h"

namespace tf {

class Runtime;

// Hands the living particles of every shown system to WorldSprites as billboards turned to the
// main camera. It works at the end of the frame, after the last moves and before any service
// draws; without a camera nothing is drawn and the systems simulate on regardless. The
// billboards are made only when WorldSprites is read, as nothing moves before the draw.
class ParticleSprites : public Service, private DeferredWorldBatches {
public:
    explicit ParticleSprites(Runtime& runtime);

    void endFrame() override;

private:
    void makeBatches(std::vector<WorldBatch>& out) const override;

    Runtime& runtime_;
    WorldSprites& sprites_;
};

} // namespace tf
