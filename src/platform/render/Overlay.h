// Triangles that share one image (none: plain colour), drawn in order over the 3D scene.
#pragma once

#include "platform/core/Color.h"
#include "platform/core/Service.h"
#include "platform/render/Image.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace tf {

struct OverlayVertex {
    glm::vec2 position; // pixels, origin bottom-left
    glm::vec2 uv;       // 0..1 over the image, v = 0 at the image's top row
    Color color;
};

// Triangles that share one image (none: plain colour), drawn in order over the 3D scene.
struct OverlayCommand {
    std::shared_ptr<const Image> image;
    std::vector<OverlayVertex> triangles; // three vertices each
};

// The 2D layer of a frame: widgets and the immediate-mode pass fill it, the renderer draws it
// after the 3D scene. Emptied at the start of every frame.
class Overlay : public Service {
public:
    void beginFrame() override { commands_.clear(); }

    void add(OverlayCommand command) { commands_.push_back(std::move(command)); }
    // Appends a quad, merging into the last command when it uses the same image.
    void addQuad(const std::shared_ptr<const Image>& image, glm::vec2 min, glm::vec2 max, glm::vec2 uvMin,
                 glm::vec2 uvMax, const Color& color);
    const std::vector<OverlayCommand>& commands() const { return commands_; }

private:
    std::vector<OverlayCommand> commands_;
};

} // namespace tf
