// The interface service.
#pragma once

#include "platform/core/Service.h"
#include "platform/render/Image.h"
#include "platform/ui/ImmediateUi.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/Pointers.h"
#include "platform/ui/ScreenRect.h"
#include "platform/ui/WidgetPainter.h"
#include "platform/ui/WidgetTree.h"
#include "platform/ui/WorldCanvases.h"
#include "platform/ui/draw/PanelShapes.h"
#include "platform/ui/draw/UiMesh.h"
#include "platform/ui/text/DefaultFont.h"

#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tf {

class Entity;
class Font;
class Input;
class Overlay;
class Runtime;
class UiDropdown;

// The interface service. At the start of a frame it lays out every screen canvas and delivers the
// pointers to the widgets; in draw() it lays out again and paints every active one into the
// Overlay, then any open drop-down list, then the cursor image. The immediate-mode pass of the
// onInterface hooks draws after that. World-space canvases go to the world sprites instead.
class UserInterface : public Service {
public:
    explicit UserInterface(Runtime& runtime);
    ~UserInterface() override;

    void beginFrame() override;
    void endFrame() override;
    void sceneLoaded() override;
    void draw() override;

    // The interface ray cast, against the rectangles of the latest layout: whether a widget
    // that stops pointers lies under a screen point (or the pointer), and which is on top.
    bool blocksPointerAt(glm::vec2 screenPoint) const;
    bool isPointerOverWidget() const;
    Entity* widgetAt(glm::vec2 screenPoint) const;
    std::vector<Entity*> widgetsAt(glm::vec2 screenPoint) const;
    // The primary pointer: the first touch while there is one, else the mouse.
    glm::vec2 pointerPosition() const;
    // Where a widget was last laid out, in pixels; none when it is not on an active canvas.
    std::optional<ScreenRect> rectOf(const Entity& widget) const;

    // Presses a widget's button (slider, drop-down, field) as a click on it would, without
    // moving the pointer. Returns why it could not, or "". Input scripts' "press" comes here.
    std::string press(Entity& widget);

    ImmediateUi& immediate() { return immediate_; }

    // A picture drawn at the mouse on top of the widgets; the hotspot is the pixel of the image
    // (from its top-left) that sits on the pointer. The window hides the system cursor while
    // one is set: it hears about changes through cursorChanged.
    void setCursor(std::shared_ptr<const Image> image, glm::vec2 hotspot = {0.0f, 0.0f});
    void clearCursor() { setCursor(nullptr); }
    const std::shared_ptr<const Image>& cursor() const { return cursor_; }
    std::function<void(bool customCursor)> cursorChanged;

    const Font& defaultFont() const { return font_.get(); }

    // Used by drop-downs and input fields.
    void openDropdown(UiDropdown& dropdown) { router_.openDropdown(dropdown); }
    void closeDropdown() { router_.closeDropdown(); }
    void releaseFocus() { router_.releaseFocus(); }

private:
    void paintCursor(UiMesh& out);

    Runtime& runtime_;
    Input& input_;
    Overlay& overlay_;
    DefaultFont font_;
    PanelShapes shapes_;
    WidgetTree tree_;
    PointerSampler sampler_;
    std::vector<PointerSample> samples_;
    PointerRouter router_;
    ImmediateUi immediate_;
    UiMesh frame_;
    WidgetPainter painter_;
    UiMesh scratch_;
    std::shared_ptr<const Image> cursor_;
    glm::vec2 hotspot_{0.0f};
    WorldCanvases worldCanvases_;
};

} // namespace tf
