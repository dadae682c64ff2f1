#pragma once

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"

#include <string>

namespace tf {

// The title screen: each game's entry loads its first scene; Quit leaves the application.
class TitleMenu : public Component {
public:
    std::string conquestScene = "conquest-One-01";

    static void reflect(Reflector<TitleMenu>& r);

    void onCreate() override;
    void openConquest();
    void quit();
};

void registerFrontendTypes();

} // namespace tf
