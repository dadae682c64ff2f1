// Delivers the frame's pointers to the widgets.
#include "platform/ui/PointerRouter.h"

#include "platform/core/Entity.h"
#include "platform/core/Runtime.h"
#include "platform/ui/WidgetTree.h"
#include "platform/ui/widgets/Selectable.h"
#include "platform/ui/widgets/UiDropdown.h"

#include <algorithm>

namespace tf {

namespace {

// Components start after the pointers are read; an entity joins the hover chain once they have,
// so its enter hook is not lost in its first frame.
bool started(const Entity& entity) {
    // Disabled components are passed over, since waiting for one to start could keep the entity
    // out of the hover chain.
    return std::all_of(entity.components().begin(), entity.components().end(),
                       [](const auto& c) { return !c->enabled() || c->hasStarted(); });
}

bool usable(const WidgetNode& node) {
    return node.interactable && node.selectable && node.selectable->interactable &&
           node.selectable->isActiveAndEnabled();
}

} // namespace

// Forgets all state without calling exit, release or focus hooks.
void PointerRouter::reset() {
    hovered_.clear();
    held_.clear();
    focused_ = {};
    focusedSelectable_ = nullptr;
    dropdown_ = {};
}

// Gives null once the drop-down's entity is gone, or the drop-down is collapsed or inactive, so
// callers need not check these themselves.
UiDropdown* PointerRouter::openList() const {
    Entity* e = dropdown_.get();
    if (!e) return nullptr;
    UiDropdown* dropdown = e->getComponent<UiDropdown>();
    return dropdown && dropdown->expanded() && dropdown->isActiveAndEnabled() ? dropdown : nullptr;
}

void PointerRouter::openDropdown(UiDropdown& dropdown) {
    // Collapses the list that was open before, as dropdown_ can track only one.
    closeDropdown();
    dropdown.setExpanded(true);
    dropdown_ = EntityHandle(&dropdown.entity());
}

void PointerRouter::closeDropdown() {
    if (Entity* e = dropdown_.get())
        if (UiDropdown* dropdown = e->getComponent<UiDropdown>()) dropdown->setExpanded(false);
    dropdown_ = {};
}

bool PointerRouter::overList(glm::vec2 point, const WidgetTree& tree) const {
    const UiDropdown* list = openList();
    if (!list) return false;
    const WidgetNode* node = tree.find(list->entity());
    return node && list->listRect(node->rect).contains(point);
}

void PointerRouter::route(const std::vector<PointerSample>& samples, const WidgetTree& tree, const Input& input) {
    if (!openList()) dropdown_ = {};
    hover(PointerSampler::primary(samples).position, tree);
    for (const PointerSample& s : samples) {
        if (s.down) press(s, tree);
        // The press frame is left out, and a move on the release frame is delivered as a drag
        // before the release. List rows get here too, but drag returns at once for them as they
        // have no selectable.
        if (const auto it = held_.find(s.id); it != held_.end() && !s.down && s.position != it->second.last)
            drag(s, it->second, tree);
        if (s.up) release(s, tree);
    }
    // Keys go out after the pointers, so a field focused by a press in this frame already gets
    // this frame's typing.
    if (focusedSelectable_) {
        if (focused_.exists() && focusedSelectable_->isActiveAndEnabled())
            focusedSelectable_->typing(input);
        else
            releaseFocus();
    }
}

void PointerRouter::hover(glm::vec2 point, const WidgetTree& tree) {
    // Stays empty while the pointer is over the open list, so everything hovered beneath it gets
    // its exit.
    std::vector<Hovered> now;
    if (!overList(point, tree))
        for (const int i : tree.chain(tree.topmostAt(point))) {
            const WidgetNode& node = tree.nodes()[static_cast<std::size_t>(i)];
            if (started(*node.entity)) now.push_back({node.handle, node.selectable});
        }
    const auto contains = [](const std::vector<Hovered>& list, const EntityHandle& h) {
        return std::any_of(list.begin(), list.end(), [&](const Hovered& x) { return x.entity == h; });
    };
    Scene& scene = runtime_.scene();
    // Only the difference between the two chains is reported. Moving from one button to its
    // neighbour in the same panel exits the first and enters the second, while the panel hears
    // nothing.
    for (const Hovered& old : hovered_) // innermost first
        if (!contains(now, old.entity))
            if (Entity* e = old.entity.get()) {
                if (old.selectable) old.selectable->setHovered(false);
                scene.runPointerEvent(*e, &Component::onPointerExit);
            }
    for (auto it = now.rbegin(); it != now.rend(); ++it) // outermost first
        if (!contains(hovered_, it->entity))
            if (Entity* e = it->entity.get()) {
                if (it->selectable) it->selectable->setHovered(true);
                scene.runPointerEvent(*e, &Component::onPointerEnter);
            }
    hovered_ = std::move(now);
}

// An open list takes the press before any widget can. Otherwise the down hook goes to the nearest
// selectable for the hit widget, or to the hit widget itself if there is none, and runs even when
// that selectable is not usable.
void PointerRouter::press(const PointerSample& s, const WidgetTree& tree) {
    if (UiDropdown* list = openList()) {
        if (overList(s.position, tree)) {
            const WidgetNode* node = tree.find(list->entity());
            // The null selectable marks this as a list press, which release tells apart by that.
            held_[s.id] = {dropdown_, nullptr, s.position, list->optionAt(s.position, node->rect)};
            return;
        }
        // A press anywhere else only closes the list.
        closeDropdown();
        return;
    }
    const int hit = tree.topmostAt(s.position);
    if (hit < 0) {
        releaseFocus();
        return;
    }
    const int target = tree.selectableFor(hit);
    const WidgetNode& receiver = tree.nodes()[static_cast<std::size_t>(target >= 0 ? target : hit)];
    runtime_.scene().runPointerEvent(*receiver.entity, &Component::onPointerDown);
    if (target < 0 || !usable(receiver)) {
        releaseFocus();
        return;
    }
    Selectable& selectable = *receiver.selectable;
    // Focus moves before pointerPressed, so the widget has it by the time it handles the press.
    if (selectable.takesFocus())
        focus(&selectable);
    else
        releaseFocus();
    held_[s.id] = {receiver.handle, &selectable, s.position, -1};
    selectable.addPress(1);
    selectable.pointerPressed({s.id, s.position, receiver.rect});
}

void PointerRouter::drag(const PointerSample& s, Held& held, const WidgetTree& tree) {
    held.last = s.position;
    Entity* e = held.entity.get();
    if (!e || !held.selectable || !held.selectable->isActiveAndEnabled()) return;
    const WidgetNode* node = tree.find(*e);
    if (node) held.selectable->pointerDragged({s.id, s.position, node->rect});
}

void PointerRouter::release(const PointerSample& s, const WidgetTree& tree) {
    const auto it = held_.find(s.id);
    if (it == held_.end()) return;
    const Held held = it->second;
    // Erased before anything else, so none of the early returns below can leave the pointer held.
    held_.erase(it);
    Entity* e = held.entity.get();
    if (!e) return;
    if (!held.selectable) { // a row of the open list
        UiDropdown* list = openList();
        const WidgetNode* node = tree.find(*e);
        if (!list || !node || &list->entity() != e) return;
        // Pressing row 2 and releasing on row 3 chooses nothing and leaves the list open;
        // releasing on row 2 chooses it and closes the list.
        if (!s.canceled && held.listRow >= 0 && list->optionAt(s.position, node->rect) == held.listRow) {
            list->choose(held.listRow);
            closeDropdown();
        }
        return;
    }
    Selectable& selectable = *held.selectable;
    // Undoes the addPress(1) from press, ahead of the active check, so a widget disabled while
    // held does not keep the press.
    selectable.addPress(-1);
    const WidgetNode* node = tree.find(*e);
    if (!node || !selectable.isActiveAndEnabled()) return;
    selectable.pointerReleased({s.id, s.position, node->rect});
    // A click needs the release to land on the same entity's selectable, so something else on top
    // at that point prevents it, though pointerReleased has already run.
    const int over = tree.selectableFor(tree.topmostAt(s.position));
    const bool onSame = over >= 0 && tree.nodes()[static_cast<std::size_t>(over)].entity == e;
    if (onSame && !s.canceled && usable(*node)) selectable.clicked();
}

// Focusing the widget that already has focus does nothing, so it gets no false and true pair of
// focusChanged calls.
void PointerRouter::focus(Selectable* selectable) {
    if (selectable == focusedSelectable_ && focused_.exists()) return;
    releaseFocus();
    focusedSelectable_ = selectable;
    focused_ = EntityHandle(&selectable->entity());
    selectable->focusChanged(true);
}

// The fields are cleared before the hook runs, so a nested call from focusChanged finds no focus
// left to release.
void PointerRouter::releaseFocus() {
    Selectable* old = focusedSelectable_;
    const bool alive = focused_.exists();
    focusedSelectable_ = nullptr;
    focused_ = {};
    if (old && alive) old->focusChanged(false);
}

} // namespace tf
