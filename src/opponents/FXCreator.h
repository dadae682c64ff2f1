// Sends a cloud across the board now and then.
#pragma once

#include "platform/core/Component.h"
#include "platform/scene/Template.h"
#include "platform/scene/TypeRegistry.h"

#include <vector>

namespace tf {

// Sends a cloud across the board now and then. Most level starts get clouds after a short
// quiet spell; the rest only when the scene switches them on.
class FXCreator : public Component {
public:
    std::vector<TemplateRef> cloudFX;
    float cloudFxCreationChance = 0.3f;
    bool canCreateCloud = false;
    float cloudCreationDelay = 0.0f; // seconds

    static void reflect(Reflector<FXCreator>& r);

    void onStart() override;
    void onUpdate() override;

private:
    Routine decideOnClouds();
    Routine createCloud();
};

} // namespace tf
