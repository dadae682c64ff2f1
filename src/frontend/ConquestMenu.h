// The conquest game's front page.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/EntityHandle.h"
#include "platform/scene/TypeRegistry.h"

#include <string>

namespace tf {

// The conquest game's front page: shows the player's rank and experience from the store and
// leads on to the level selection, or back to the title (its button or Escape).
class ConquestMenu : public Component {
public:
    std::string levelsScene = "conquest-levels";
    std::string backScene = "title";
    EntityHandle rankText;       // a UiText: the stored rank label
    EntityHandle experienceText; // a UiText: the stored experience

    static void reflect(Reflector<ConquestMenu>& r);

    void onCreate() override;
    void onUpdate() override;
    void openLevels();
    void back();
};

} // namespace tf
