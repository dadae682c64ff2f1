// A full-screen veil that fades in while the scene is about to change.
#pragma once

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"

namespace tf {

// A full-screen veil that fades in while the scene is about to change, so the cut to the next
// scene never shows a half-built frame. Whatever starts a delayed scene change raises canFade;
// the next scene's veil lowers it again.
class nowLoading : public Component {
public:
    struct Statics {
        bool canFade = false; // a scene change is on its way

        static void reflect(Reflector<Statics>& r) { r.field("canFade", &Statics::canFade); }
    };

    bool fadeFlag = false; // this veil's fade has begun

    static void reflect(Reflector<nowLoading>& r);

    void onStart() override;
    void onUpdate() override;

private:
    Routine fade();
    void setAlpha(float alpha);
};

} // namespace tf
