#include "platform/render/gl/ShadowPass.h"

#include "platform/render/gl/GlMeshCache.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/InstanceBuffer.h"
#include "platform/render/gl/SceneShaders.h"
#include "platform/render/gl/SkinningBuffer.h"

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>

#include <string>

namespace tf {

namespace {

// Follows the shared skinning code, with its defines in front.
constexpr const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 3) in mat4 iModel;
uniform mat4 uLightViewProjection;
void main() { gl_Position = uLightViewProjection * placement(iModel) * vec4(aPosition, 1.0); }
)";

constexpr const char* kFragment = R"(#version 330 core
void main() {}
)";

} // namespace

ShadowPass::Program::Program(int bones) {
    std::string source = "#version 330 core\n";
    if (bones > 0) source += "#define SKINNED\n#define BONES " + std::to_string(bones) + "\n";
    source += std::string(shaders::kSkinning) + kVertex;
    program = std::make_unique<GlProgram>("shadow " + std::to_string(bones), source.c_str(), kFragment);
    viewProjection = program->uniform("uLightViewProjection");
    program->use();
    glUniform1i(program->uniform("uJointRows"), SkinningBuffer::kTextureUnit);
}

ShadowPass::Program& ShadowPass::programFor(int bones) {
    auto& made = programs_[bones];
    if (!made) made = std::make_unique<Program>(bones);
    return *made;
}

ShadowPass::ShadowPass() {
    programFor(0);
    glGenTextures(1, &depthMaps_);
    glBindTexture(GL_TEXTURE_2D_ARRAY, depthMaps_);
    glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_DEPTH_COMPONENT24, kMapSize, kMapSize, kMaxCascades, 0, GL_DEPTH_COMPONENT,
                 GL_FLOAT, nullptr);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Beyond the map's edge nothing is in shadow.
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
    const float border[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    glTexParameterfv(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_BORDER_COLOR, border);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &framebuffer_);
}

ShadowPass::~ShadowPass() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &depthMaps_);
}

int ShadowPass::render(const std::vector<ShadowCascade>& cascades, const std::vector<std::vector<Batch>>& castersPerCascade,
                       GlMeshCache& meshes, const InstanceBuffer& instances, const SkinningBuffer& joints,
                       int bonesPerVertex) {
    joints.bind();
    int drawCalls = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    glViewport(0, 0, kMapSize, kMapSize);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    // Only faces turned to the light cast, which halves the work; the light's view does not
    // mirror, so those wind counter-clockwise. The slope offset keeps lit surfaces from
    // shadowing themselves.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CCW);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.0f, 4.0f);
    for (std::size_t c = 0; c < cascades.size() && c < kMaxCascades; ++c) {
        glFramebufferTextureLayer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, depthMaps_, 0, static_cast<GLint>(c));
        glClear(GL_DEPTH_BUFFER_BIT);
        const Program* current = nullptr;
        for (const Batch& batch : castersPerCascade[c]) {
            const Program& wanted = programFor(batch.key.skinned ? bonesPerVertex : 0);
            if (&wanted != current) {
                current = &wanted;
                current->program->use();
                glUniformMatrix4fv(current->viewProjection, 1, GL_FALSE, glm::value_ptr(cascades[c].viewProjection));
            }
            const GlMesh& mesh = meshes.get(batch.mesh);
            glBindVertexArray(mesh.vertexArray);
            instances.attach(batch.firstInstance);
            glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr,
                                    static_cast<GLsizei>(batch.instanceCount));
            ++drawCalls;
        }
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindVertexArray(0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return drawCalls;
}

} // namespace tf
