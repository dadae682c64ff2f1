// A scene's own ambient light.
#pragma once

#include "platform/core/Color.h"
#include "platform/core/Component.h"

namespace tf {

template <class Owner>
class Reflector;

// A scene's own ambient light, handed to the render settings when the scene loads (the
// settings menu may change it afterwards). Scenes without one keep the ambient they found.
class SceneLighting : public Component {
public:
    Color ambientColor{0.4f, 0.42f, 0.46f, 1.0f};

    static void reflect(Reflector<SceneLighting>& r);
    void onCreate() override;
};

} // namespace tf
