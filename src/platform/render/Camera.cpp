// Cameras: perspective or orthographic, each drawing into its viewport; the main one serves taps.
#include "platform/render/Camera.h"

#include "platform/core/Entity.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace tf {

void Camera::reflect(Reflector<Camera>& r) {
    r.field("fieldOfView", &Camera::fieldOfView)
        .field("nearClipPlane", &Camera::nearClipPlane)
        .field("farClipPlane", &Camera::farClipPlane)
        .field("backgroundColor", &Camera::backgroundColor)
        .field("narrowestAspect", &Camera::narrowestAspect)
        .optionalField("depth", &Camera::depth)
        .optionalField("viewportRect", &Camera::viewportRect)
        .optionalField("orthographic", &Camera::orthographic)
        .optionalField("orthographicSize", &Camera::orthographicSize)
        .optionalField("clearFlags", &Camera::clearFlags)
        .optionalField("hiddenTags", &Camera::hiddenTags)
        .optionalField("canBeMain", &Camera::canBeMain);
}

Camera* Camera::main(Runtime& runtime) {
    Camera* first = nullptr;
    for (Camera* c : runtime.scene().findObjectsOfType<Camera>()) {
        if (!c->enabled() || !c->canBeMain) continue;
        if (c->entity().compareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

std::vector<Camera*> Camera::drawOrder(Runtime& runtime) {
    std::vector<Camera*> cameras;
    for (Camera* c : runtime.scene().findObjectsOfType<Camera>())
        if (c->enabled()) cameras.push_back(c);
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return cameras;
}

glm::vec2 Camera::screenSize() const { return glm::vec2(runtime().screenSize()); }

glm::vec4 Camera::pixelRect() const {
    const glm::vec2 size = screenSize();
    const glm::vec2 from = glm::clamp(glm::vec2(viewportRect.x, viewportRect.y), 0.0f, 1.0f);
    const glm::vec2 to = glm::clamp(glm::vec2(viewportRect.x + viewportRect.z, viewportRect.y + viewportRect.w), 0.0f, 1.0f);
    const glm::vec2 low = glm::round(from * size);
    const glm::vec2 high = glm::max(glm::round(to * size), low);
    return {low, high - low};
}

bool Camera::hides(const Entity& entity) const {
    return std::find(hiddenTags.begin(), hiddenTags.end(), entity.tag()) != hiddenTags.end();
}

float Camera::aspect() const {
    const glm::vec4 rect = pixelRect();
    return rect.w > 0.0f ? rect.z / rect.w : 1.0f;
}

float Camera::verticalFieldOfView() const {
    const float screen = aspect();
    if (narrowestAspect <= 0.0f || screen >= narrowestAspect) return fieldOfView;
    // Keeps the half width seen at narrowestAspect and finds the vertical angle that gives it on
    // this screen. With fieldOfView 60, narrowestAspect 1 and a screen aspect of 0.5, the result
    // is about 98 degrees.
    const float halfWidth = std::tan(glm::radians(fieldOfView) * 0.5f) * narrowestAspect;
    return glm::degrees(2.0f * std::atan(halfWidth / screen));
}

glm::mat4 Camera::viewMatrix() const {
    // The scene looks down +z; GL's eye space looks down -z, hence the flip.
    const Transform& t = transform();
    // Built from position and rotation only, so the entity's scale does not distort the view.
    const glm::mat4 world = glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(world);
}

glm::mat4 Camera::projectionMatrix() const {
    if (orthographic) {
        const float halfWidth = orthographicSize * aspect();
        return glm::ortho(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClipPlane, farClipPlane);
    }
    return glm::perspective(glm::radians(verticalFieldOfView()), aspect(), nearClipPlane, farClipPlane);
}

Ray Camera::screenPointToRay(glm::vec2 screenPoint) const {
    const glm::vec4 rect = pixelRect();
    const glm::vec2 ndc = (screenPoint - glm::vec2(rect)) / glm::vec2(rect.z, rect.w) * 2.0f - 1.0f;
    const glm::mat4 inverse = glm::inverse(projectionMatrix() * viewMatrix());
    glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1.0f, 1.0f);
    glm::vec4 farPoint = inverse * glm::vec4(ndc, 1.0f, 1.0f);
    nearPoint /= nearPoint.w;
    farPoint /= farPoint.w;
    return {glm::vec3(nearPoint), glm::normalize(glm::vec3(farPoint - nearPoint))};
}

std::optional<glm::vec3> Camera::worldToScreenPoint(const glm::vec3& world) const {
    const glm::vec4 clip = projectionMatrix() * viewMatrix() * glm::vec4(world, 1.0f);
    const float along = glm::dot(world - transform().position(), transform().forward());
    // An orthographic view's w is always 1; what lies behind it is told by the distance.
    if (orthographic ? along <= 0.0f : clip.w <= 1e-6f) return std::nullopt;
    const glm::vec3 ndc = glm::vec3(clip) / clip.w;
    const glm::vec4 rect = pixelRect();
    return glm::vec3(rect.x + (ndc.x + 1.0f) * 0.5f * rect.z, rect.y + (ndc.y + 1.0f) * 0.5f * rect.w, along);
}

void addCameraSupport(Runtime& runtime) {
    runtime.service<Input>().screenPointOf = [&runtime](const Entity& entity) -> std::optional<glm::vec2> {
        // Looked up on each call, so a switch of main camera takes effect without setting the
        // callback again.
        const Camera* camera = Camera::main(runtime);
        if (!camera) return std::nullopt;
        const auto point = camera->worldToScreenPoint(entity.transform().position());
        if (!point) return std::nullopt;
        return glm::vec2(*point);
    };
}

} // namespace tf
