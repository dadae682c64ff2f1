// Laying out, painting and placing the world-space canvases as world sprites.
#include "platform/ui/WorldCanvases.h"

#include "platform/core/Entity.h"
#include "platform/core/Runtime.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace tf {

WorldCanvases::WorldCanvases(Runtime& runtime, PanelShapes& shapes, const DefaultFont& font)
    : runtime_(runtime), sprites_(runtime.findService<WorldSprites>()), shapes_(shapes), font_(font) {}

void WorldCanvases::endFrame() {
    if (sprites_) sprites_->addDeferred(*this);
}

glm::mat4 WorldCanvases::placement(const Canvas& canvas, const Camera* camera) {
    const Transform& t = canvas.transform();
    if (!canvas.faceCamera || !camera) return t.localToWorld();
    return glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(camera->transform().rotation()) *
           glm::scale(glm::mat4(1.0f), t.lossyScale());
}

void WorldCanvases::makeBatches(std::vector<WorldBatch>& out) const {
    tree_.rebuildWorld(runtime_);
    const std::vector<WidgetTree::CanvasSpan>& spans = tree_.canvases();
    if (spans.empty()) return;

    // Far to near, so what is see-through blends over what lies behind it.
    order_.clear();
    const Camera* camera = Camera::main(runtime_);
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const glm::vec3 at = spans[i].canvas->transform().position();
        order_.emplace_back(camera ? glm::dot(at - camera->transform().position(), camera->transform().forward()) : 0.0f, i);
    }
    std::stable_sort(order_.begin(), order_.end(), [](const auto& a, const auto& b) { return a.first > b.first; });

    PaintContext ctx{shapes_, font_, scratch_, runtime_.time().realTime(), {}};
    for (const auto& [depth, i] : order_) {
        const WidgetTree::CanvasSpan& span = spans[i];
        canvas_.clear();
        painter_.paint(tree_, span.first, span.end, ctx, canvas_);
        if (canvas_.empty()) continue;
        const glm::mat4 place = placement(*span.canvas, camera);
        const std::string& tag = span.canvas->entity().tag();
        for (const UiMesh::Run& run : canvas_.runs()) {
            if (out.empty() || out.back().image != run.image || out.back().tag != tag) out.push_back({run.image, {}, tag});
            std::vector<WorldVertex>& triangles = out.back().triangles;
            for (std::size_t v = run.first; v < run.first + run.count; ++v) {
                const OverlayVertex& flat = canvas_.vertices()[v];
                triangles.push_back({glm::vec3(place * glm::vec4(flat.position, 0.0f, 1.0f)), flat.uv, flat.color});
            }
        }
    }
}

} // namespace tf
