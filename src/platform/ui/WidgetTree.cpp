// The laid-out entities of the screen's canvases or the world's, in drawing order.
#include "platform/ui/WidgetTree.h"

#include "platform/core/Entity.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RowLayout.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/WorldCanvas.h"
#include "platform/ui/widgets/Selectable.h"
#include "platform/ui/widgets/UiDrawable.h"
#include "platform/ui/widgets/UiOutline.h"
#include "platform/ui/widgets/UiSlider.h"

#include <algorithm>

namespace tf {

namespace {

// The search starts at the parent, so a canvas does not count as inside itself. A nested canvas is
// no root of its own: it is laid out as an ordinary node of the outer tree.
bool insideAnotherCanvas(const Entity& entity) {
    for (const Entity* e = entity.parent(); e; e = e->parent())
        if (const Canvas* c = e->getComponent<Canvas>(); c && c->enabled()) return true;
    return false;
}

} // namespace

void WidgetTree::rebuild(Runtime& runtime) {
    const glm::vec2 screen(runtime.screenSize());
    for (Canvas* canvas : begin(runtime, false)) {
        // A canvas pinned over a point of the world follows that point on the screen.
        if (const WorldCanvas* pinned = canvas->getComponent<WorldCanvas>(); pinned && pinned->enabled()) {
            if (const std::optional<WorldCanvas::Placement> at = pinned->place(runtime))
                visitCanvas(*canvas, at->rect, at->scale);
            continue;
        }
        const ScreenRect whole{{0.0f, 0.0f}, screen};
        visitCanvas(*canvas, whole, canvas->pixelScale(screen));
    }
}

void WidgetTree::rebuildWorld(Runtime& runtime) {
    for (Canvas* canvas : begin(runtime, true)) {
        // The canvas's own rectangle, in its units about the entity's origin.
        const UiRect* rect = canvas->getComponent<UiRect>();
        const ScreenRect own = rect && rect->enabled() ? rect->place({}, 1.0f) : ScreenRect{{-50.0f, -50.0f}, {50.0f, 50.0f}};
        visitCanvas(*canvas, own, 1.0f);
    }
}

std::vector<Canvas*> WidgetTree::begin(Runtime& runtime, bool inWorld) {
    nodes_.clear();
    drawables_.clear();
    index_.clear();
    spans_.clear();
    // Sliders place their fill and handle first, so the layout below sees where they go.
    for (UiSlider* slider : runtime.scene().findObjectsOfType<UiSlider>())
        if (slider->enabled()) slider->placeParts();
    for (const RowLayout* row : runtime.scene().findObjectsOfType<RowLayout>())
        if (row->enabled()) row->arrange();

    std::vector<Canvas*> canvases;
    for (Canvas* c : runtime.scene().findObjectsOfType<Canvas>())
        if (c->enabled() && c->inWorld() == inWorld && !insideAnotherCanvas(c->entity())) canvases.push_back(c);
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    return canvases;
}

void WidgetTree::visitCanvas(Canvas& canvas, const ScreenRect& rect, float scale) {
    const std::size_t first = nodes_.size();
    visit(canvas.entity(), rect, -1, scale, 1.0f, true, true);
    spans_.push_back({&canvas, first, nodes_.size()});
}

// Keyed by the dynamic type, so the casts run once for each concrete class. The returned reference
// stays good when more types are added, as an unordered_map does not move its elements.
const WidgetTree::Roles& WidgetTree::rolesOf(const Component& component) {
    const std::type_info* type = &typeid(component);
    if (const auto it = roles_.find(type); it != roles_.end()) return it->second;
    Roles r;
    r.rect = dynamic_cast<const UiRect*>(&component) != nullptr;
    r.group = dynamic_cast<const CanvasGroup*>(&component) != nullptr;
    r.selectable = dynamic_cast<const Selectable*>(&component) != nullptr;
    r.drawable = dynamic_cast<const UiDrawable*>(&component) != nullptr;
    r.outline = dynamic_cast<const UiOutline*>(&component) != nullptr;
    return roles_.emplace(type, r).first->second;
}

// Alpha, interactable and blocks are passed by value and changed here, so a group affects this
// node and its descendants but not its siblings.
void WidgetTree::visit(Entity& entity, const ScreenRect& parentRect, int parent, float scale, float alpha,
                       bool interactable, bool blocks) {
    WidgetNode node;
    node.entity = &entity;
    node.handle = EntityHandle(&entity);
    node.parent = parent;
    node.scale = scale;
    // Stands when no enabled UiRect follows: such an entity fills its parent's rectangle. With
    // several, the first one counts.
    node.rect = parentRect;
    node.firstDrawable = drawables_.size();
    bool placed = parent < 0; // a canvas covers the screen whatever its UiRect says
    bool drawableTarget = false;
    for (const auto& component : entity.components()) {
        if (!component->enabled()) continue;
        Component* c = component.get();
        const Roles& roles = rolesOf(*c);
        if (roles.rect && !placed) {
            node.rect = static_cast<const UiRect*>(c)->place(parentRect, scale);
            placed = true;
        }
        if (roles.group) {
            const auto* group = static_cast<const CanvasGroup*>(c);
            // Groups multiply: 0.5 under a parent at 0.8 gives 0.4. The two flags can only be
            // turned off on the way down, never on again.
            alpha *= group->alpha;
            interactable = interactable && group->interactable;
            blocks = blocks && group->blocksRaycasts;
        }
        if (roles.selectable && !node.selectable) node.selectable = static_cast<Selectable*>(c);
        if (roles.outline && !node.outline) node.outline = static_cast<const UiOutline*>(c);
        if (roles.drawable) {
            const auto* drawable = dynamic_cast<const UiDrawable*>(c);
            drawables_.push_back(drawable);
            drawableTarget = drawableTarget || drawable->stopsPointer();
        }
    }
    // Taken before the children are visited, since they append to the same list; this keeps the
    // node's drawables one unbroken range.
    node.drawableCount = drawables_.size() - node.firstDrawable;
    node.alpha = alpha;
    node.interactable = interactable;
    node.blocksRaycasts = blocks;
    // A selectable makes the node a target even when none of its drawables stops pointers, but a
    // group that lets pointers through overrides both.
    node.rayTarget = blocks && (drawableTarget || node.selectable);
    const int index = static_cast<int>(nodes_.size());
    // Pushed before the recursion, so children get a valid parent index and end up later in the
    // array, which is on top.
    nodes_.push_back(node);
    index_[&entity] = index;
    const ScreenRect own = node.rect;
    for (const Transform* child : entity.transform().children()) {
        Entity& e = child->entity();
        // An inactive child is left out with its whole subtree, so find() returns null for all of
        // them.
        if (e.activeSelf()) visit(e, own, index, scale, alpha, interactable, blocks);
    }
}

const WidgetNode* WidgetTree::find(const Entity& entity) const {
    const int i = indexOf(entity);
    return i < 0 ? nullptr : &nodes_[static_cast<std::size_t>(i)];
}

int WidgetTree::indexOf(const Entity& entity) const {
    const auto it = index_.find(&entity);
    return it == index_.end() ? -1 : it->second;
}

// Later nodes are drawn over earlier ones, so the first hit from the end is the topmost.
int WidgetTree::topmostAt(glm::vec2 point) const {
    for (std::size_t i = nodes_.size(); i-- > 0;)
        if (nodes_[i].rayTarget && nodes_[i].rect.contains(point)) return static_cast<int>(i);
    return -1;
}

std::vector<int> WidgetTree::allAt(glm::vec2 point) const {
    std::vector<int> hits;
    for (std::size_t i = nodes_.size(); i-- > 0;)
        if (nodes_[i].rayTarget && nodes_[i].rect.contains(point)) hits.push_back(static_cast<int>(i));
    return hits;
}

// Lets a hit on a button's label reach the button above it. An index of -1, as topmostAt() gives
// for a miss, comes straight back as -1.
int WidgetTree::selectableFor(int index) const {
    for (int i = index; i >= 0; i = nodes_[static_cast<std::size_t>(i)].parent)
        if (nodes_[static_cast<std::size_t>(i)].selectable) return i;
    return -1;
}

// The last entry is the root canvas; a negative index gives an empty list.
std::vector<int> WidgetTree::chain(int index) const {
    std::vector<int> out;
    for (int i = index; i >= 0; i = nodes_[static_cast<std::size_t>(i)].parent) out.push_back(i);
    return out;
}

} // namespace tf
