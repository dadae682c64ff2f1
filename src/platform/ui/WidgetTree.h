// The laid-out entities of a canvas, in drawing order.
#pragma once

#include "platform/core/EntityHandle.h"
#include "platform/ui/ScreenRect.h"

#include <glm/glm.hpp>

#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace tf {

class Canvas;
class Component;
class Entity;
class Runtime;
class Selectable;
class UiDrawable;
class UiOutline;

// One laid-out entity of a canvas tree.
struct WidgetNode {
    Entity* entity = nullptr;
    EntityHandle handle;
    ScreenRect rect;
    float scale = 1.0f;          // pixels per canvas unit
    float alpha = 1.0f;          // product of the groups above and on it
    bool interactable = true;    // no group above forbids presses
    bool blocksRaycasts = true;  // no group above lets pointers through
    bool rayTarget = false;      // pointers stop here
    int parent = -1;             // index of the parent node; -1 for a canvas
    Selectable* selectable = nullptr; // the entity's first enabled one
    const UiOutline* outline = nullptr;
    std::size_t firstDrawable = 0; // into WidgetTree::drawables()
    std::size_t drawableCount = 0;
};

// Every active canvas laid out for the current screen, in drawing order: canvases by sort order
// (then creation order), each tree in hierarchy order. Rebuilt from the scene when asked, either
// from the screen's canvases or from the world-space ones (each in its own units).
class WidgetTree {
public:
    // The nodes of one canvas: [first, end).
    struct CanvasSpan {
        Canvas* canvas;
        std::size_t first;
        std::size_t end;
    };

    void rebuild(Runtime& runtime);
    void rebuildWorld(Runtime& runtime);

    const std::vector<WidgetNode>& nodes() const { return nodes_; }
    // The enabled drawing components of every node, in component order.
    const std::vector<const UiDrawable*>& drawables() const { return drawables_; }
    const std::vector<CanvasSpan>& canvases() const { return spans_; }
    const WidgetNode* find(const Entity& entity) const;
    int indexOf(const Entity& entity) const;
    // The topmost node that stops pointers at the point, or -1.
    int topmostAt(glm::vec2 point) const;
    // Every node that stops pointers at the point, topmost first.
    std::vector<int> allAt(glm::vec2 point) const;
    // The node itself or its nearest ancestor with a selectable; -1 when none.
    int selectableFor(int index) const;
    // The node and its ancestors, innermost first.
    std::vector<int> chain(int index) const;

private:
    // What a component type does for the layout, worked out once per type: casting every
    // component every frame would cost more than the layout itself.
    struct Roles {
        bool rect = false;
        bool group = false;
        bool selectable = false;
        bool drawable = false;
        bool outline = false;
    };
    const Roles& rolesOf(const Component& component);
    // Empties the tree and returns the enabled top canvases of one kind, by sort order.
    std::vector<Canvas*> begin(Runtime& runtime, bool inWorld);
    void visitCanvas(Canvas& canvas, const ScreenRect& rect, float scale);
    void visit(Entity& entity, const ScreenRect& parentRect, int parent, float scale, float alpha, bool interactable,
               bool blocks);

    std::vector<WidgetNode> nodes_;
    std::vector<const UiDrawable*> drawables_;
    std::vector<CanvasSpan> spans_;
    std::unordered_map<const Entity*, int> index_;
    std::unordered_map<const std::type_info*, Roles> roles_;
};

} // namespace tf
