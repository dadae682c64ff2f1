#include "platform/render/gl/ScenePass.h"

#include "platform/render/gl/GlMeshCache.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/GlTextureCache.h"
#include "platform/render/gl/InstanceBuffer.h"
#include "platform/render/gl/SceneShaders.h"
#include "platform/render/gl/SkinningBuffer.h"
#include "platform/render/gl/WorldSpritePass.h"

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <array>
#include <string>

namespace tf {

namespace {

enum TextureUnit : int { kMainUnit = 0, kBumpUnit = 1, kShadowUnit = 2 };

enum Feature : unsigned { kTextured = 1, kBumped = 2, kUnlit = 4, kShadowed = 8, kSkinned = 1 << 12, kDoubleSided = 1 << 13 };
// Above the first feature bits: the number of directional lights, then of point and spot
// lights; above the last, the bones per skinned vertex.
constexpr unsigned kDirectionalShift = 4;
constexpr unsigned kLocalShift = 8;
constexpr unsigned kBonesShift = 14;
constexpr unsigned kCountMask = 0xF;

std::string definesFor(unsigned features) {
    std::string text = "#version 330 core\n";
    text += "#define DIRECTIONAL_LIGHTS " + std::to_string((features >> kDirectionalShift) & kCountMask) + "\n";
    text += "#define LOCAL_LIGHTS " + std::to_string((features >> kLocalShift) & kCountMask) + "\n";
    if (features & kTextured) text += "#define TEXTURED\n";
    if (features & kBumped) text += "#define BUMPED\n";
    if (features & kUnlit) text += "#define UNLIT\n";
    if (features & kShadowed) text += "#define SHADOWED\n";
    if (features & kSkinned) text += "#define SKINNED\n#define BONES " + std::to_string(features >> kBonesShift) + "\n";
    if (features & kDoubleSided) text += "#define DOUBLE_SIDED\n";
    return text;
}

// Picks the shadowed variants and also guards their cascade uniforms, so the two agree: a program
// that samples the shadow maps has had its matrices set.
bool frameHasShadows(const RenderQueue& queue, const ScenePass::Shadows& shadows) {
    return shadows.cascades && !shadows.cascades->empty() && queue.firstLightCastsShadows;
}

} // namespace

struct ScenePass::Locations {
    explicit Locations(const GlProgram& p)
        : viewProjection(p.uniform("uViewProjection")), cameraPosition(p.uniform("uCameraPosition")),
          cameraForward(p.uniform("uCameraForward")), ambient(p.uniform("uAmbient")),
          lightPosition(p.uniform("uLightPosition")),
          lightDirection(p.uniform("uLightDirection")), lightColor(p.uniform("uLightColor")),
          cascadeCount(p.uniform("uCascadeCount")),
          shadowMatrix(p.uniform("uShadowMatrix")), cascadeEnd(p.uniform("uCascadeEnd")),
          cascadeTexel(p.uniform("uCascadeTexel")), shadowDistance(p.uniform("uShadowDistance")),
          shadowMapTexel(p.uniform("uShadowMapTexel")), bumpStrength(p.uniform("uBumpStrength")),
          alphaCutoff(p.uniform("uAlphaCutoff")) {
        p.use();
        glUniform1i(p.uniform("uMainTexture"), kMainUnit);
        glUniform1i(p.uniform("uBumpMap"), kBumpUnit);
        glUniform1i(p.uniform("uShadowMaps"), kShadowUnit);
        glUniform1i(p.uniform("uJointRows"), SkinningBuffer::kTextureUnit);
    }
    int viewProjection, cameraPosition, cameraForward, ambient, lightPosition, lightDirection, lightColor;
    int cascadeCount, shadowMatrix, cascadeEnd, cascadeTexel, shadowDistance, shadowMapTexel;
    int bumpStrength, alphaCutoff;
};

ScenePass::ScenePass()
    : lineProgram_(std::make_unique<GlProgram>("line", shaders::kLineVertex, shaders::kLineFragment)),
      sprites_(std::make_unique<WorldSpritePass>()) {
    // The plainest variant is built now, so a GPU that cannot take the shaders says so at once.
    variants_[0].program = std::make_unique<GlProgram>("scene", (definesFor(0) + shaders::kSkinning + shaders::kSceneVertex).c_str(),
                                                       (definesFor(0) + shaders::kSceneFragment).c_str());
    variants_[0].at = std::make_unique<Locations>(*variants_[0].program);
    lineViewProjection_ = lineProgram_->uniform("uViewProjection");
    glGenVertexArrays(1, &lineArray_);
    glGenBuffers(1, &lineBuffer_);
    glBindVertexArray(lineArray_);
    glBindBuffer(GL_ARRAY_BUFFER, lineBuffer_);
    const auto stride = static_cast<GLsizei>(sizeof(LineVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(LineVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(LineVertex, across)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(LineVertex, color)));
    glBindVertexArray(0);
}

ScenePass::~ScenePass() {
    glDeleteBuffers(1, &lineBuffer_);
    glDeleteVertexArrays(1, &lineArray_);
}

ScenePass::Variant& ScenePass::variantFor(const Batch& batch, const RenderQueue& queue, bool frameShadowed) {
    unsigned features = 0;
    if (batch.mainTexture) features |= kTextured;
    if (batch.key.skinned) features |= kSkinned | static_cast<unsigned>(bonesPerVertex_) << kBonesShift;
    if (batch.key.doubleSided) features |= kDoubleSided;
    if (batch.key.unlit) {
        features |= kUnlit;
    } else {
        if (batch.bumpMap) features |= kBumped;
        if (frameShadowed && batch.key.receiveShadows) features |= kShadowed;
        // Directional lights come first in the queue.
        const auto directional = static_cast<unsigned>(
            std::count_if(queue.lights.begin(), queue.lights.end(), [](const LightData& l) { return l.directional; }));
        features |= directional << kDirectionalShift;
        features |= (static_cast<unsigned>(queue.lights.size()) - directional) << kLocalShift;
    }
    Variant& v = variants_[features];
    if (!v.program) {
        const std::string defines = definesFor(features);
        v.program = std::make_unique<GlProgram>("scene " + std::to_string(features),
                                                (defines + shaders::kSkinning + shaders::kSceneVertex).c_str(),
                                                (defines + shaders::kSceneFragment).c_str());
        v.at = std::make_unique<Locations>(*v.program);
    }
    return v;
}

// Needs the variant's program to be in use already. Uniform values stay with their program, so
// later batches in the same frame can skip this.
void ScenePass::setFrameUniforms(Variant& variant, const RenderQueue& queue, const Shadows& shadows) {
    variant.frame = frame_;
    const Locations* at = variant.at.get();
    const glm::mat4 viewProjection = queue.projection * queue.view;
    glUniformMatrix4fv(at->viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3fv(at->cameraPosition, 1, glm::value_ptr(queue.cameraPosition));
    // The view looks down -z in its own space: the camera's forward is the third row, negated.
    const glm::vec3 forward = -glm::vec3(queue.view[0][2], queue.view[1][2], queue.view[2][2]);
    glUniform3fv(at->cameraForward, 1, glm::value_ptr(forward));
    glUniform3fv(at->ambient, 1, glm::value_ptr(queue.ambient));

    std::array<glm::vec4, RenderQueue::kMaxLights> position{}, direction{}, color{};
    const auto count = static_cast<GLsizei>(queue.lights.size());
    for (std::size_t i = 0; i < queue.lights.size(); ++i) {
        const LightData& l = queue.lights[i];
        position[i] = glm::vec4(l.position, 1.0f);
        direction[i] = glm::vec4(l.direction, l.spotCosine);
        // The shader divides the distance by the range, so a range of zero becomes a tiny positive
        // one.
        color[i] = glm::vec4(l.color, l.range > 0.0f ? l.range : 1e-4f);
    }
    glUniform4fv(at->lightPosition, count, glm::value_ptr(position[0]));
    glUniform4fv(at->lightDirection, count, glm::value_ptr(direction[0]));
    glUniform4fv(at->lightColor, count, glm::value_ptr(color[0]));

    // Without shadows no variant in use this frame reads the cascade uniforms, so old values may
    // stay.
    if (!frameHasShadows(queue, shadows)) return;
    std::array<glm::mat4, 4> matrices{};
    std::array<float, 4> ends{}, texels{};
    // Four is the size of the shader's cascade arrays; further cascades are dropped.
    const std::size_t cascades = std::min<std::size_t>(shadows.cascades->size(), 4);
    for (std::size_t c = 0; c < cascades; ++c) {
        matrices[c] = (*shadows.cascades)[c].viewProjection;
        ends[c] = (*shadows.cascades)[c].farDepth;
        texels[c] = (*shadows.cascades)[c].texelSize;
    }
    glUniform1i(at->cascadeCount, static_cast<GLint>(cascades));
    glUniformMatrix4fv(at->shadowMatrix, static_cast<GLsizei>(cascades), GL_FALSE, glm::value_ptr(matrices[0]));
    glUniform1fv(at->cascadeEnd, static_cast<GLsizei>(cascades), ends.data());
    glUniform1fv(at->cascadeTexel, static_cast<GLsizei>(cascades), texels.data());
    glUniform1f(at->shadowDistance, shadows.distance);
    glUniform1f(at->shadowMapTexel, 1.0f / static_cast<float>(shadows.mapSize));
}

int ScenePass::drawBatches(const std::vector<Batch>& batches, float alphaCutoff, const RenderQueue& queue,
                           const Shadows& shadows, GlMeshCache& meshes, GlTextureCache& textures,
                           const InstanceBuffer& instances) {
    const bool shadowed = frameHasShadows(queue, shadows);
    const GlProgram* current = nullptr;
    bool culling = true;
    for (const Batch& batch : batches) {
        if (batch.key.doubleSided == culling) {
            culling = !culling;
            if (culling)
                glEnable(GL_CULL_FACE);
            else
                glDisable(GL_CULL_FACE);
        }
        Variant& variant = variantFor(batch, queue, shadowed);
        if (variant.program.get() != current) {
            current = variant.program.get();
            current->use();
            if (variant.frame != frame_) setFrameUniforms(variant, queue, shadows);
        }
        const GlMesh& mesh = meshes.get(batch.mesh);
        glActiveTexture(GL_TEXTURE0 + kMainUnit);
        glBindTexture(GL_TEXTURE_2D, textures.get(batch.mainTexture));
        glActiveTexture(GL_TEXTURE0 + kBumpUnit);
        glBindTexture(GL_TEXTURE_2D, batch.bumpMap ? textures.get(batch.bumpMap) : textures.flatNormal());
        glUniform1f(variant.at->bumpStrength, batch.key.bumpStrength);
        glUniform1f(variant.at->alphaCutoff, alphaCutoff);
        glBindVertexArray(mesh.vertexArray);
        instances.attach(batch.firstInstance);
        glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(batch.instanceCount));
    }
    glEnable(GL_CULL_FACE);
    return static_cast<int>(batches.size());
}

// Uploads all lines in one go and draws them as ready-made triangles. Refilling with glBufferData
// lets the driver hand out new storage instead of waiting for an earlier draw to finish.
int ScenePass::drawLines(const RenderQueue& queue) {
    if (queue.lines.empty()) return 0;
    lineProgram_->use();
    const glm::mat4 viewProjection = queue.projection * queue.view;
    glUniformMatrix4fv(lineViewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glBindVertexArray(lineArray_);
    glBindBuffer(GL_ARRAY_BUFFER, lineBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(queue.lines.size() * sizeof(LineVertex)), queue.lines.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(queue.lines.size()));
    return 1;
}

int ScenePass::render(const RenderQueue& queue, const std::vector<WorldBatch>& sprites, const Shadows& shadows,
                      GlMeshCache& meshes, GlTextureCache& textures, const InstanceBuffer& instances,
                      const Skinning& skinning) {
    bonesPerVertex_ = skinning.bonesPerVertex;
    skinning.joints.bind();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Triangles wind outward by cross product; the view mirrors z, so on screen they turn clockwise.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    const auto bindSceneSamplers = [&] {
        glBindSampler(kMainUnit, textures.sceneSampler());
        glBindSampler(kBumpUnit, textures.sceneSampler());
    };
    bindSceneSamplers();
    ++frame_;
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D_ARRAY, shadows.depthMaps);

    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    constexpr float kOpaqueCutoff = 0.5f;
    int drawCalls = drawBatches(queue.opaque, kOpaqueCutoff, queue, shadows, meshes, textures, instances);

    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    drawCalls += drawLines(queue);
    glEnable(GL_CULL_FACE);

    bindSceneSamplers();
    drawCalls += drawBatches(queue.transparent, 0.0f, queue, shadows, meshes, textures, instances);

    // Text and particles go last, so a see-through base never fades its own number.
    glDisable(GL_CULL_FACE);
    drawCalls += sprites_->render(sprites, queue.projection * queue.view, textures);
    glEnable(GL_CULL_FACE);

    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    glBindSampler(kMainUnit, 0);
    glBindSampler(kBumpUnit, 0);
    return drawCalls;
}

} // namespace tf
