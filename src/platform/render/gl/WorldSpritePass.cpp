#include "platform/render/gl/WorldSpritePass.h"

#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/GlTextureCache.h"

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>

namespace tf {

namespace {

constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// These uvs count v down from the image's top row, as the texture is stored.
constexpr const char* kFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uImage;
out vec4 fragColor;
void main() { fragColor = texture(uImage, vUv) * vColor; }
)";

} // namespace

WorldSpritePass::WorldSpritePass() : program_(std::make_unique<GlProgram>("world sprites", kVertex, kFragment)) {
    viewProjectionLocation_ = program_->uniform("uViewProjection");
    program_->use();
    glUniform1i(program_->uniform("uImage"), 0);
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    const auto stride = static_cast<GLsizei>(sizeof(WorldVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(WorldVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(WorldVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(WorldVertex, color)));
    glBindVertexArray(0);
}

WorldSpritePass::~WorldSpritePass() {
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteVertexArrays(1, &vertexArray_);
}

int WorldSpritePass::render(const std::vector<WorldBatch>& batches, const glm::mat4& viewProjection,
                            GlTextureCache& textures) {
    vertices_.clear();
    for (const WorldBatch& b : batches) vertices_.insert(vertices_.end(), b.triangles.begin(), b.triangles.end());
    if (vertices_.empty()) return 0;
    program_->use();
    glUniformMatrix4fv(viewProjectionLocation_, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(WorldVertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE0);
    glBindSampler(0, textures.overlaySampler());
    int drawCalls = 0;
    GLint first = 0;
    for (const WorldBatch& b : batches) {
        const auto count = static_cast<GLsizei>(b.triangles.size());
        if (count == 0) continue;
        glBindTexture(GL_TEXTURE_2D, textures.get(b.image));
        glDrawArrays(GL_TRIANGLES, first, count);
        first += count;
        ++drawCalls;
    }
    glBindSampler(0, 0);
    glBindVertexArray(0);
    return drawCalls;
}

} // namespace tf
