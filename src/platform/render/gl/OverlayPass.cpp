#include "platform/render/gl/OverlayPass.h"

#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/GlTextureCache.h"

#include <epoxy/gl.h>

namespace tf {

namespace {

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

// Overlay uvs already count v down from the image's top row, as the texture is stored.
constexpr const char* kFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uImage;
out vec4 fragColor;
void main() { fragColor = texture(uImage, vUv) * vColor; }
)";

} // namespace

OverlayPass::OverlayPass() : program_(std::make_unique<GlProgram>("overlay", kVertex, kFragment)) {
    screenSizeLocation_ = program_->uniform("uScreenSize");
    program_->use();
    glUniform1i(program_->uniform("uImage"), 0);
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    const auto stride = static_cast<GLsizei>(sizeof(OverlayVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(OverlayVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(OverlayVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(OverlayVertex, color)));
    glBindVertexArray(0);
}

OverlayPass::~OverlayPass() {
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteVertexArrays(1, &vertexArray_);
}

int OverlayPass::render(const std::vector<OverlayCommand>& commands, glm::ivec2 screenSize, GlTextureCache& textures) {
    vertices_.clear();
    for (const OverlayCommand& c : commands) vertices_.insert(vertices_.end(), c.triangles.begin(), c.triangles.end());
    if (vertices_.empty()) return 0;

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glViewport(0, 0, screenSize.x, screenSize.y);
    program_->use();
    glUniform2f(screenSizeLocation_, static_cast<float>(screenSize.x), static_cast<float>(screenSize.y));
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(OverlayVertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE0);
    glBindSampler(0, textures.overlaySampler());

    int drawCalls = 0;
    GLint first = 0;
    for (const OverlayCommand& c : commands) {
        const auto count = static_cast<GLsizei>(c.triangles.size());
        if (count == 0) continue;
        glBindTexture(GL_TEXTURE_2D, textures.get(c.image));
        glDrawArrays(GL_TRIANGLES, first, count);
        first += count;
        ++drawCalls;
    }
    glBindSampler(0, 0);
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    return drawCalls;
}

} // namespace tf
