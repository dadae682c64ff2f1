// Delivers the frame's pointers to the widgets.
#pragma once

#include "platform/core/EntityHandle.h"
#include "platform/ui/Pointers.h"

#include <glm/glm.hpp>

#include <map>
#include <vector>

namespace tf {

class Input;
class Runtime;
class Selectable;
class UiDropdown;
class WidgetTree;

// Delivers the frame's pointers to the widgets: hover (enter and exit) for the primary pointer,
// down for every pointer's press, drags, releases and clicks on selectables, the keys to the
// focused field, and the rows of an open drop-down list, which sits above everything.
class PointerRouter {
public:
    explicit PointerRouter(Runtime& runtime) : runtime_(runtime) {}

    void route(const std::vector<PointerSample>& samples, const WidgetTree& tree, const Input& input);
    void reset();

    void openDropdown(UiDropdown& dropdown);
    void closeDropdown();
    UiDropdown* openList() const;
    // Whether a point lies on the open drop-down list.
    bool overList(glm::vec2 point, const WidgetTree& tree) const;
    void releaseFocus();

private:
    struct Held {
        EntityHandle entity;        // the selectable's entity (or the open drop-down's)
        Selectable* selectable = nullptr;
        glm::vec2 last{0.0f};
        int listRow = -1;           // a press on a row of the open list
    };
    struct Hovered {
        EntityHandle entity;
        Selectable* selectable = nullptr;
    };

    void hover(glm::vec2 point, const WidgetTree& tree);
    void press(const PointerSample& s, const WidgetTree& tree);
    void drag(const PointerSample& s, Held& held, const WidgetTree& tree);
    void release(const PointerSample& s, const WidgetTree& tree);
    void focus(Selectable* selectable);

    Runtime& runtime_;
    std::vector<Hovered> hovered_; // innermost first
    std::map<int, Held> held_;     // by pointer id
    EntityHandle focused_;
    Selectable* focusedSelectable_ = nullptr;
    EntityHandle dropdown_;
};

} // namespace tf
