// The wave counter of the endless level: how many enemy waves are still to come.
#pragma once

#include "battlefield/StoreKeys.h"
#include "platform/core/Component.h"
#include "platform/core/EntityHandle.h"
#include "platform/scene/TypeRegistry.h"

#include <string_view>

namespace tf {

// The wave counter of the endless level: how many enemy waves are still to come. It also keeps
// the level's record of the most waves that came in one battle.
class endlessManager : public Component {
public:
    // The one level whose waves are counted down on screen.
    static constexpr std::string_view kEndlessScene = kEndlessLevel;

    struct Statics {
        int remainingWave = 0;

        static void reflect(Reflector<Statics>& r) { r.field("remainingWave", &Statics::remainingWave); }
    };

    EntityHandle enemyAI;   // holds the level's enemyMastermind
    EntityHandle wave3dText; // its 3D text shows the count

    static void reflect(Reflector<endlessManager>& r);

    void onStart() override;
    void onUpdate() override;

private:
    void recordWavesSurvived();

    int waves_ = 0; // the level's number of waves
    int cameSoFar_ = 0;
};

} // namespace tf
