// A full-screen veil that fades in while the scene is about to change.
#pragma once

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"

#include <string>

namespace tf {

// A full-screen veil that fades in while the scene is about to change, so the cut to the next
// scene never shows a half-built frame. Whatever starts a delayed scene change raises canFade;
// the next scene's veil lowers it again. It is painted over everything, the interface and the
// results card included, and fades on real time, so a paused battle cannot hold it back.
class nowLoading : public Component {
public:
    struct Statics {
        bool canFade = false; // a scene change is on its way

        static void reflect(Reflector<Statics>& r) { r.field("canFade", &Statics::canFade); }
    };

    // Seconds of real time the veil takes to cover the screen.
    static constexpr double kCoverSeconds = 0.5;

    bool fadeFlag = false; // this veil's fade has begun

    static void reflect(Reflector<nowLoading>& r);

    void onStart() override;
    void onUpdate() override;
    void onInterface() override;

    // Raises the veil; awaiting the result waits until it covers the screen.
    static WaitRealSeconds cover(Runtime& runtime);
    static bool changePending(Runtime& runtime);

private:
    Routine fade();
    void setAlpha(float alpha);
};

// Goes to a scene behind the veil: the veil rises at once and the scene loads once it covers
// the screen. A change already on its way wins, so a second press meanwhile does nothing.
Routine changeSceneBehindVeil(Runtime& runtime, std::string scene);

} // namespace tf
