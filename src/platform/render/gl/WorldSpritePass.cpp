// Draws the frame's world-space textured triangles (3D text, particles).
#include "platform/render/gl/WorldSpritePass.h"

#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/GlTextureCache.h"
#include "platform/render/gl/TriangleStream.h"

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>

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

} // namespace

WorldSpritePass::WorldSpritePass()
    : program_(std::make_unique<GlProgram>("world sprites", kVertex, TriangleStream::kFragmentShader)),
      stream_(std::make_unique<TriangleStream>(TriangleStream::layoutOf<WorldVertex>())) {
    viewProjectionLocation_ = program_->uniform("uViewProjection");
    // glUniform1i writes to the program in use, so this must come first; the sampler's unit then
    // stays with the program.
    program_->use();
    glUniform1i(program_->uniform("uImage"), 0);
}

WorldSpritePass::~WorldSpritePass() = default;

int WorldSpritePass::render(const std::vector<WorldBatch>& batches, const std::vector<std::string>& hiddenTags,
                            const glm::mat4& viewProjection, GlTextureCache& textures) {
    program_->use();
    glUniformMatrix4fv(viewProjectionLocation_, 1, GL_FALSE, glm::value_ptr(viewProjection));
    if (hiddenTags.empty()) return stream_->draw(batches, textures);
    return stream_->draw(batches, textures, [&](const WorldBatch& b) {
        return b.tag.empty() || std::find(hiddenTags.begin(), hiddenTags.end(), b.tag) == hiddenTags.end();
    });
}

} // namespace tf
