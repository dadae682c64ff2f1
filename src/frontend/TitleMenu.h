// The title screen: each game's entry opens that game's first scene.
#pragma once

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"

#include <string>

namespace tf {

// The title screen: each game's entry opens that game's first scene, named by the entry's
// button; Quit leaves the application.
class TitleMenu : public Component {
public:
    static void reflect(Reflector<TitleMenu>& r);

    void onCreate() override;
    void openGame(const std::string& scene);
    void quit();
};

} // namespace tf
