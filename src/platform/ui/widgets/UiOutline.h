// Outlines the text and images of its own entity.
#pragma once

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/draw/UiMesh.h"

#include <glm/glm.hpp>

namespace tf {

// Outlines the text and images of its own entity: each is drawn four more times behind itself,
// shifted diagonally by effectDistance (canvas units) in effectColor.
class UiOutline : public Component {
public:
    Color effectColor{0.0f, 0.0f, 0.0f, 0.5f};
    glm::vec2 effectDistance{1.0f, -1.0f};

    static void reflect(Reflector<UiOutline>& r) {
        r.field("effectColor", &UiOutline::effectColor).field("effectDistance", &UiOutline::effectDistance);
    }

    // Appends the outline copies of a graphic, then the graphic itself.
    void apply(const UiMesh& graphic, float scale, UiMesh& out) const;
};

} // namespace tf
