// The conquest level selection.
#pragma once

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"

#include <string>

namespace tf {

// The conquest level selection. It stores its own scene name as the one a level's "back"
// button returns to, and goes back to the conquest menu by its button or Escape. The level
// buttons themselves are ConquestLevelButtons.
class ConquestLevelSelect : public Component {
public:
    std::string backScene = "conquest-menu";

    static void reflect(Reflector<ConquestLevelSelect>& r);

    void onCreate() override;
    void onUpdate() override;
    void back();
};

} // namespace tf
