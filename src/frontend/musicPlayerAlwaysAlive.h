// Makes the one music player of the run, from the first scene that wants music.
#pragma once

#include "platform/core/Component.h"
#include "platform/scene/Template.h"
#include "platform/scene/TypeRegistry.h"

namespace tf {

// Put in every scene that wants the music: the first one of the run makes the music player,
// which then survives every scene load; all later ones do nothing.
class musicPlayerAlwaysAlive : public Component {
public:
    struct Statics {
        bool initFirstInstance = false; // the music player has been made

        static void reflect(Reflector<Statics>& r) { r.field("initFirstInstance", &Statics::initFirstInstance); }
    };

    TemplateRef musicPlayerObject;

    static void reflect(Reflector<musicPlayerAlwaysAlive>& r);

    void onCreate() override;
};

} // namespace tf
