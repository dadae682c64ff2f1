// What a frame draws, gathered from the scene: one entry per drawn mesh instance.
#include "platform/render/RenderQueue.h"

#include "platform/core/Entity.h"
#include "platform/core/Runtime.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/anim/Animation.h"
#include "platform/render/RenderSettings.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace tf {

namespace {

glm::vec4 toVec4(const Color& c) { return {c.r, c.g, c.b, c.a}; }

// The six planes of a view-projection, each facing inwards.
std::array<glm::vec4, 6> frustumPlanes(const glm::mat4& m) {
    // glm indexes by column first, so a row is gathered across the four columns.
    const glm::vec4 row0{m[0][0], m[1][0], m[2][0], m[3][0]};
    const glm::vec4 row1{m[0][1], m[1][1], m[2][1], m[3][1]};
    const glm::vec4 row2{m[0][2], m[1][2], m[2][2], m[3][2]};
    const glm::vec4 row3{m[0][3], m[1][3], m[2][3], m[3][3]};
    // A point is inside when -w <= x <= w in clip space: x + w >= 0 gives row3 + row0, and w - x
    // >= 0 gives row3 - row0. The y and z planes follow the same pattern.
    std::array<glm::vec4, 6> planes{row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
    // A unit normal makes the plane equation yield a world-space distance, which sphereVisible
    // compares with a radius.
    for (glm::vec4& p : planes) p /= glm::length(glm::vec3(p));
    return planes;
}

bool sphereVisible(const std::array<glm::vec4, 6>& planes, const glm::vec3& centre, float radius) {
    for (const glm::vec4& p : planes)
        if (glm::dot(glm::vec3(p), centre) + p.w < -radius) return false;
    return true;
}

// The first three columns are the transformed axes, so their lengths are the scales. For a scale
// of (1, 3, 2) the result is 3, enough to cover the longest direction.
float largestAxis(const glm::mat4& m) {
    return std::max({glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))});
}

} // namespace

void RenderQueueBuilder::Grouping::clear() {
    index_.clear();
    batches_.clear();
    items_.clear();
}

// The first instance of a key supplies the batch; later ones only raise its count. Items wait here
// with their batch number because their final places depend on all the counts.
void RenderQueueBuilder::Grouping::add(const BatchKey& key, const Batch& proto, const InstanceData& instance) {
    const auto [it, added] = index_.try_emplace(key, static_cast<std::uint32_t>(batches_.size()));
    if (added) batches_.push_back(proto);
    ++batches_[it->second].instanceCount;
    items_.emplace_back(it->second, instance);
}

void RenderQueueBuilder::Grouping::emit(std::vector<InstanceData>& instances, std::vector<Batch>& batches) {
    // Places instances by counting. With 10 instances already present and batches of 2 and 3, the
    // batches start at 10 and 12 and the array grows to 15. Each cursor then advances through its
    // own range, so a batch is contiguous and keeps the order of adding.
    std::vector<std::size_t> cursor(batches_.size());
    std::size_t next = instances.size();
    for (std::size_t b = 0; b < batches_.size(); ++b) {
        batches_[b].firstInstance = cursor[b] = next;
        next += batches_[b].instanceCount;
    }
    instances.resize(next);
    for (const auto& [batch, instance] : items_) instances[cursor[batch]++] = instance;
    batches.insert(batches.end(), batches_.begin(), batches_.end());
}

float RenderQueueBuilder::boundingRadius(const std::shared_ptr<const MeshData>& mesh) {
    // A new entry holds an empty weak pointer, which differs from any live mesh and so triggers
    // the measuring. The mesh must not be null, as its positions are read.
    auto& entry = radii_[mesh.get()];
    // A mesh at an address that an earlier, since released mesh had is measured afresh.
    if (entry.first.lock() != mesh) {
        float radius = 0.0f;
        for (const glm::vec3& p : mesh->positions) radius = std::max(radius, glm::length(p));
        entry = {mesh, radius};
    }
    return entry.second;
}

void RenderQueueBuilder::build(Runtime& runtime, const Camera& camera, RenderQueue& queue) {
    queue.view = camera.viewMatrix();
    queue.projection = camera.projectionMatrix();
    queue.cameraPosition = camera.transform().position();
    const auto* settings = runtime.findService<RenderSettings>();
    const Color ambient = settings ? settings->ambientLight() : RenderSettings().ambientLight();
    queue.ambient = {ambient.r, ambient.g, ambient.b};
    queue.instances.clear();
    queue.opaque.clear();
    queue.transparent.clear();
    queue.casterInstances.clear();
    queue.casters.clear();
    gatherRenderers(runtime, camera, queue);
    gatherLights(runtime, queue);
    gatherLines(runtime, camera, queue);
}

void RenderQueueBuilder::gatherRenderers(Runtime& runtime, const Camera& camera, RenderQueue& queue) {
    opaque_.clear();
    casters_.clear();
    blended_.clear();
    skinRows_.clear();
    posed_ = nullptr;
    queue.jointRows.clear();
    Gathering at{frustumPlanes(queue.projection * queue.view), camera.transform().forward(),
                 glm::vec3(std::numeric_limits<float>::max()), glm::vec3(std::numeric_limits<float>::lowest())};
    const glm::quat cameraRotation = camera.transform().rotation();

    const bool hiding = !camera.hiddenTags.empty();
    for (MeshRenderer* renderer : runtime.scene().findObjectsOfType<MeshRenderer>()) {
        if (!renderer->enabled() || !renderer->mesh) continue;
        if (hiding && camera.hides(renderer->entity())) continue;
        const Transform& t = renderer->transform();
        glm::mat4 model = t.localToWorld();
        if (renderer->billboard)
            model = glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(cameraRotation) *
                    glm::scale(glm::mat4(1.0f), t.lossyScale());
        gather(*renderer, model, 0.0f, false, at, queue);
    }
    // A skin is drawn at its model's root: its joints are in the root's space.
    for (SkinnedMeshRenderer* renderer : runtime.scene().findObjectsOfType<SkinnedMeshRenderer>()) {
        if (!renderer->enabled() || !renderer->mesh || !renderer->skin()) continue;
        const Entity* root = renderer->modelRoot();
        if (!root) continue;
        const float rows = jointRowsOf(*renderer, queue);
        if (rows < 0.0f) continue;
        gather(*renderer, root->transform().localToWorld(), rows, true, at, queue);
    }
    opaque_.emit(queue.instances, queue.opaque);
    sortNearestFirst(queue, at.cameraForward);
    emitBlended(queue);
    casters_.emit(queue.casterInstances, queue.casters);
    queue.casterMin = at.casterMin;
    queue.casterMax = at.casterMax;
}

void RenderQueueBuilder::gather(const MeshRenderer& renderer, const glm::mat4& model, float skin, bool skinned,
                                Gathering& at, RenderQueue& queue) {
    const glm::vec3 centre(model[3]);
    const float meshRadius = boundingRadius(renderer.mesh.asset);
    const float radius = meshRadius * largestAxis(model);

    const Material& material = renderer.drawnMaterial();
    Batch proto;
    proto.mesh = renderer.mesh.asset;
    proto.meshRadius = meshRadius;
    proto.mainTexture = material.mainTexture.asset;
    proto.bumpMap = material.bumpMap.asset;
    proto.key = {proto.mesh.get(), proto.mainTexture.get(), proto.bumpMap.get(), material.bumpStrength,
                 material.unlit, renderer.receiveShadows, skinned, material.doubleSided};
    InstanceData instance{model,
                          toVec4(material.color),
                          glm::vec4(material.emission.r, material.emission.g, material.emission.b, material.smoothness),
                          glm::vec4(material.mainTextureOffset, material.mainTextureScale),
                          glm::vec4(material.bumpMapOffset, material.bumpMapScale),
                          glm::vec4(skin, 0.0f, 0.0f, 0.0f)};

    if (renderer.castShadows && !material.transparent()) {
        Batch casterProto;
        casterProto.mesh = proto.mesh;
        casterProto.meshRadius = proto.meshRadius;
        casterProto.key.mesh = proto.key.mesh;
        casterProto.key.skinned = skinned;
        casters_.add(casterProto.key, casterProto, instance);
        at.casterMin = glm::min(at.casterMin, centre - radius);
        at.casterMax = glm::max(at.casterMax, centre + radius);
    }
    if (!sphereVisible(at.planes, centre, radius)) return;
    if (material.transparent())
        blended_.push_back({renderer.sortingLayer, glm::dot(centre - queue.cameraPosition, at.cameraForward),
                            std::move(proto), instance});
    else
        opaque_.add(proto.key, proto, instance);
}

float RenderQueueBuilder::jointRowsOf(const SkinnedMeshRenderer& renderer, RenderQueue& queue) {
    const Animation* animation = renderer.animation();
    if (!animation || !animation->rig()) return -1.0f;
    const Skin& skin = *renderer.skin();
    const auto [it, added] = skinRows_.try_emplace({animation, &skin}, static_cast<float>(queue.jointRows.size()));
    if (!added) return it->second;
    // Each skeleton is posed once a frame, however many skins it bends (a model's come together).
    if (animation != posed_) {
        animation->rootRelativePose(blender_, pose_);
        posed_ = animation;
    }
    for (std::size_t j = 0; j < skin.joints.size(); ++j) {
        const glm::mat4 m = pose_[static_cast<std::size_t>(skin.joints[j])] * skin.inverseBind[j];
        // Rows of the 3x4 matrix: the shader takes them as dot products.
        queue.jointRows.emplace_back(m[0][0], m[1][0], m[2][0], m[3][0]);
        queue.jointRows.emplace_back(m[0][1], m[1][1], m[2][1], m[3][1]);
        queue.jointRows.emplace_back(m[0][2], m[1][2], m[2][2], m[3][2]);
    }
    return it->second;
}

// Batches whose nearest instance is nearer draw first, so the depth test spares the pixels of
// what lies behind them (the ground under a crowd) from shading.
void RenderQueueBuilder::sortNearestFirst(RenderQueue& queue, const glm::vec3& cameraForward) {
    std::vector<std::pair<float, std::size_t>> order;
    for (std::size_t b = 0; b < queue.opaque.size(); ++b) {
        // Depth is measured along the camera's forward axis, from the origin of each instance.
        float nearest = std::numeric_limits<float>::max();
        const Batch& batch = queue.opaque[b];
        for (std::size_t i = batch.firstInstance; i < batch.firstInstance + batch.instanceCount; ++i)
            nearest = std::min(nearest, glm::dot(glm::vec3(queue.instances[i].model[3]) - queue.cameraPosition, cameraForward));
        order.emplace_back(nearest, b);
    }
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Batch> sorted;
    sorted.reserve(order.size());
    // Only the batch records move; each keeps its firstInstance, so the instance array needs no
    // rearranging.
    for (const auto& [depth, b] : order) sorted.push_back(std::move(queue.opaque[b]));
    queue.opaque = std::move(sorted);
}

// Layer by layer, far to near, so blending sees what lies behind; neighbours that agree still
// share a batch.
void RenderQueueBuilder::emitBlended(RenderQueue& queue) {
    std::stable_sort(blended_.begin(), blended_.end(), [](const Blended& a, const Blended& b) {
        return a.layer != b.layer ? a.layer < b.layer : a.depth > b.depth;
    });
    for (Blended& b : blended_) {
        if (queue.transparent.empty() || queue.transparent.back().key != b.proto.key) {
            b.proto.firstInstance = queue.instances.size();
            queue.transparent.push_back(std::move(b.proto));
        }
        ++queue.transparent.back().instanceCount;
        queue.instances.push_back(b.instance);
    }
}

void RenderQueueBuilder::gatherLights(Runtime& runtime, RenderQueue& queue) {
    queue.lights.clear();
    queue.firstLightCastsShadows = false;
    // Point and spot lights are held back so that all directional ones precede them in the list.
    std::vector<std::pair<float, LightData>> local;
    for (const Light* light : runtime.scene().findObjectsOfType<Light>()) {
        if (!light->enabled()) continue;
        LightData data;
        data.position = light->transform().position();
        data.direction = light->transform().forward();
        data.color = glm::vec3(light->color.r, light->color.g, light->color.b) * light->intensity;
        data.range = light->range;
        data.directional = light->lightType == LightType::directional;
        // spotAngle is the full cone in degrees, so it is halved first: 60 gives the cosine of 30,
        // about 0.866.
        if (light->lightType == LightType::spot) data.spotCosine = std::cos(glm::radians(light->spotAngle * 0.5f));
        if (!data.directional) {
            local.emplace_back(glm::length(data.position - queue.cameraPosition), data);
        } else if (light->shadows && !queue.firstLightCastsShadows) {
            // The first directional light found with shadows goes to the front, where
            // firstLightCastsShadows refers to it. Later ones with shadows are added as ordinary
            // lights.
            queue.lights.insert(queue.lights.begin(), data);
            queue.firstLightCastsShadows = true;
        } else {
            queue.lights.push_back(data);
        }
    }
    // Point and spot lights nearest the camera first, as many as fit.
    std::stable_sort(local.begin(), local.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [distance, data] : local) queue.lights.push_back(data);
    // Cutting from the end drops the farthest local lights first; directional lights go only if
    // they alone exceed the limit.
    if (queue.lights.size() > RenderQueue::kMaxLights) queue.lights.resize(RenderQueue::kMaxLights);
}

void RenderQueueBuilder::gatherLines(Runtime& runtime, const Camera& camera, RenderQueue& queue) {
    queue.lines.clear();
    for (const LineRenderer* line : runtime.scene().findObjectsOfType<LineRenderer>()) {
        if (!line->enabled() || camera.hides(line->entity())) continue;
        LineStyle style{line->width, line->color, line->dashed ? line->dashLength : 0.0f, line->gapLength};
        appendLine(queue.lines, line->worldPoints(), style, queue.cameraPosition);
    }
}

} // namespace tf
