// A short-lived 3D text that grows, drifts along z, fades and is removed.
#pragma once

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"

#include <glm/glm.hpp>

#include <string>

namespace tf {

class TextMesh;

// A short-lived 3D text that grows, drifts along z, fades and is removed: the note a convoy
// leaves at a base it hit during the base's retreat bonus.
class globalTextMeshManager final : public Component {
public:
    glm::vec3 startingPoint{0.0f};
    std::string textOutput = " ... Killed in retreat";
    float startingSize = 0.035f;
    float lifetime = 4.0f; // seconds until removal

    static void reflect(Reflector<globalTextMeshManager>& r);

    void onStart() override;

    void init();
    void increaseScale();
    void move();
    void fadeout();

private:
    Routine play();
    Routine grow();
    Routine drift();
    Routine fade();
    TextMesh* text() const;
};

} // namespace tf
