// Draws the overlay's 2D triangles over the frame.
#include "platform/render/gl/OverlayPass.h"

#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/GlTextureCache.h"
#include "platform/render/gl/TriangleStream.h"

#include <epoxy/gl.h>

namespace tf {

namespace {

// Maps pixels to clip space: on a screen 800 pixels wide, x = 200 becomes 200 / 800 * 2 - 1 =
// -0.5.
constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreenSize;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

} // namespace

OverlayPass::OverlayPass()
    : program_(std::make_unique<GlProgram>("overlay", kVertex, TriangleStream::kFragmentShader)),
      stream_(std::make_unique<TriangleStream>(TriangleStream::layoutOf<OverlayVertex>())) {
    screenSizeLocation_ = program_->uniform("uScreenSize");
    program_->use();
    glUniform1i(program_->uniform("uImage"), 0);
}

OverlayPass::~OverlayPass() = default;

int OverlayPass::render(const std::vector<OverlayCommand>& commands, glm::ivec2 screenSize, GlTextureCache& textures) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glViewport(0, 0, screenSize.x, screenSize.y);
    program_->use();
    glUniform2f(screenSizeLocation_, static_cast<float>(screenSize.x), static_cast<float>(screenSize.y));
    const int drawCalls = stream_->draw(commands, textures);
    glDisable(GL_BLEND);
    return drawCalls;
}

} // namespace tf
