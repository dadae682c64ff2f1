// The interface service.
#include "platform/ui/UserInterface.h"

#include "platform/core/Entity.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/render/Overlay.h"
#include "platform/scene/Assets.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/widgets/Selectable.h"
#include "platform/ui/widgets/UiDrawable.h"
#include "platform/ui/widgets/UiDropdown.h"

namespace tf {

namespace {

// A disabled match is passed over and the search goes on, so a later enabled component of the same
// type is still found.
template <class T>
const T* enabledComponent(const Entity& entity) {
    for (const auto& c : entity.components())
        if (const auto* typed = dynamic_cast<const T*>(c.get()); typed && c->enabled()) return typed;
    return nullptr;
}

} // namespace

UserInterface::UserInterface(Runtime& runtime)
    : runtime_(runtime),
      input_(runtime.service<Input>()),
      overlay_(runtime.service<Overlay>()),
      font_(runtime.service<Assets>()),
      router_(runtime),
      immediate_(overlay_, shapes_, font_, input_),
      worldCanvases_(runtime, shapes_, font_) {}

UserInterface::~UserInterface() = default;

void UserInterface::beginFrame() {
    // Routing tests points against the tree, so the layout has to be fresh before the samples are
    // delivered.
    tree_.rebuild(runtime_);
    samples_ = sampler_.sample(input_);
    router_.route(samples_, tree_, input_);
}

void UserInterface::endFrame() { worldCanvases_.endFrame(); }

void UserInterface::sceneLoaded() {
    router_.reset();
    immediate_.reset();
}

void UserInterface::draw() {
    tree_.rebuild(runtime_);
    PaintContext ctx{shapes_, font_, scratch_, runtime_.time().realTime(), {}};
    painter_.paint(tree_, 0, tree_.nodes().size(), ctx, frame_);
    if (const UiDropdown* list = router_.openList())
        if (const WidgetNode* node = tree_.find(list->entity())) {
            ctx.tint = {};
            list->paintList(node->rect, node->scale, pointerPosition(), ctx, frame_);
        }
    paintCursor(frame_);
    frame_.flushInto(overlay_);
    immediate_.beginPass(samples_, runtime_.time().realTime());
}

void UserInterface::paintCursor(UiMesh& out) {
    if (!cursor_ || cursor_->width <= 0 || cursor_->height <= 0) return;
    const glm::vec2 size(static_cast<float>(cursor_->width), static_cast<float>(cursor_->height));
    // The hotspot counts from the image's top-left; the screen's y runs up.
    const glm::vec2 topLeft = glm::floor(input_.mousePosition() + glm::vec2(-hotspot_.x, hotspot_.y) + 0.5f);
    out.addQuad(cursor_, {topLeft.x, topLeft.y - size.y}, {topLeft.x + size.x, topLeft.y}, {0.0f, 1.0f}, {1.0f, 0.0f},
                {1.0f, 1.0f, 1.0f, 1.0f});
}

void UserInterface::setCursor(std::shared_ptr<const Image> image, glm::vec2 hotspot) {
    // Compared before the move below overwrites cursor_. Only going from no image to one, or back,
    // counts, so swapping one picture for another does not call cursorChanged.
    const bool changed = (image != nullptr) != (cursor_ != nullptr);
    cursor_ = std::move(image);
    hotspot_ = hotspot;
    if (changed && cursorChanged) cursorChanged(cursor_ != nullptr);
}

glm::vec2 UserInterface::pointerPosition() const {
    // There are no samples until the first beginFrame(), so the mouse is asked directly.
    return samples_.empty() ? input_.mousePosition() : PointerSampler::primary(samples_).position;
}

bool UserInterface::blocksPointerAt(glm::vec2 screenPoint) const {
    return router_.overList(screenPoint, tree_) || tree_.topmostAt(screenPoint) >= 0;
}

bool UserInterface::isPointerOverWidget() const { return blocksPointerAt(pointerPosition()); }

Entity* UserInterface::widgetAt(glm::vec2 screenPoint) const {
    // The list is asked first because it is painted over the tree; its hits count as the
    // drop-down's entity.
    if (router_.overList(screenPoint, tree_)) return &router_.openList()->entity();
    const int i = tree_.topmostAt(screenPoint);
    // Goes through the handle, since the entity may have been destroyed after the layout; the
    // result can then be null.
    return i < 0 ? nullptr : tree_.nodes()[static_cast<std::size_t>(i)].handle.get();
}

std::vector<Entity*> UserInterface::widgetsAt(glm::vec2 screenPoint) const {
    std::vector<Entity*> found;
    if (router_.overList(screenPoint, tree_)) found.push_back(&router_.openList()->entity());
    for (const int i : tree_.allAt(screenPoint))
        if (Entity* e = tree_.nodes()[static_cast<std::size_t>(i)].handle.get()) found.push_back(e);
    return found;
}

std::optional<ScreenRect> UserInterface::rectOf(const Entity& widget) const {
    const WidgetNode* node = tree_.find(widget);
    if (!node || !node->handle.exists()) return std::nullopt;
    return node->rect;
}

// Checks run in a fixed order and the first failure gives the message. Group flags are combined
// from the widget up to the root, as the layout does on its way down, so one forbidding group
// anywhere above is enough to refuse.
std::string UserInterface::press(Entity& widget) {
    Selectable* selectable = nullptr;
    for (const auto& c : widget.components())
        if (auto* s = dynamic_cast<Selectable*>(c.get()); s && c->enabled()) {
            selectable = s;
            break;
        }
    if (!selectable) return widget.name() + " has no button, slider, drop-down or input field";
    if (!widget.activeInHierarchy()) return widget.name() + " is not active";
    bool onCanvas = false;
    bool interactable = selectable->interactable;
    bool blocks = true;
    for (const Entity* e = &widget; e; e = e->parent()) {
        onCanvas = onCanvas || enabledComponent<Canvas>(*e);
        if (const CanvasGroup* group = enabledComponent<CanvasGroup>(*e)) {
            interactable = interactable && group->interactable;
            blocks = blocks && group->blocksRaycasts;
        }
    }
    if (!onCanvas) return widget.name() + " is not on a canvas";
    if (!interactable) return widget.name() + " is not interactable";
    if (!blocks) return widget.name() + " lets pointers through (its canvas group blocks no ray casts)";
    // The widget's components hear the pointer go down before the click itself, in the order of a
    // real press.
    runtime_.scene().runPointerEvent(widget, &Component::onPointerDown);
    selectable->clicked();
    return {};
}

} // namespace tf
