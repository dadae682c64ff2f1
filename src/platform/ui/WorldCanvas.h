// Puts a canvas at its entity's place in the world, for health bars and labels over things.
#pragma once

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/ScreenRect.h"

#include <glm/glm.hpp>

#include <optional>

namespace tf {

class Runtime;

// On an entity with a Canvas: instead of covering the window, the canvas is a rectangle of
// `size` canvas units centred where the main camera sees the entity, as big as `size` /
// unitsPerMetre metres would look at that distance. It always faces the screen; behind the
// camera it is not laid out at all.
class WorldCanvas : public Component {
public:
    glm::vec2 size{100.0f, 16.0f};
    float unitsPerMetre = 100.0f;

    static void reflect(Reflector<WorldCanvas>& r);

    struct Placement {
        ScreenRect rect;
        float scale = 1.0f; // pixels per canvas unit
    };
    // Where the canvas lies on screen now; none behind the camera or without one.
    std::optional<Placement> place(Runtime& runtime) const;
};

} // namespace tf
