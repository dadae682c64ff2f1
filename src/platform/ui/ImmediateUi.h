// The immediate-mode pass, for onInterface() hooks.
#pragma once

#include "platform/render/Image.h"
#include "platform/ui/Pointers.h"
#include "platform/ui/ScreenRect.h"
#include "platform/ui/UiStyle.h"
#include "platform/ui/draw/UiMesh.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tf {

class DefaultFont;
class Input;
class Overlay;
class PanelShapes;

// The immediate-mode pass, for onInterface() hooks: every call draws at once, on top of the
// widgets and of earlier calls. Rects are in window pixels with the origin at the bottom-left
// and y up (ScreenRect::fromSize(x, y, width, height)); a style's sizes are pixels too.
// Buttons and fields are told apart by the order of the calls within a frame, so a control
// keeps its press or focus as long as the same calls are made in the same order.
class ImmediateUi {
public:
    ImmediateUi(Overlay& overlay, PanelShapes& shapes, const DefaultFont& font, const Input& input);

    // A panel in the style's background with the text laid out in it.
    void box(const ScreenRect& rect, std::string_view text, const UiStyle& style = {});
    // Text only.
    void label(const ScreenRect& rect, std::string_view text, const UiStyle& style = {});
    // A button showing an image (fitted, aspect kept) and an optional caption after it; true
    // on the frame a press that began on it is released over it.
    bool imageButton(const ScreenRect& rect, const std::shared_ptr<const Image>& image, std::string_view caption = {},
                     const UiStyle& style = {});
    // A one-line field; a press focuses it and keys then edit the text. Returns the text as
    // edited this frame.
    std::string textField(const ScreenRect& rect, std::string_view text, const UiStyle& style = {});

    // Run by the interface before each frame's onInterface pass.
    void beginPass(const std::vector<PointerSample>& samples, double seconds);
    void reset();

private:
    bool pressedAndReleased(int control, const ScreenRect& rect);
    void paintText(const ScreenRect& rect, std::string_view text, const UiStyle& style);
    void flush();

    Overlay& overlay_;
    PanelShapes& shapes_;
    const DefaultFont& font_;
    const Input& input_;
    UiMesh mesh_;
    std::vector<PointerSample> samples_;
    double seconds_ = 0.0;
    int nextControl_ = 0;
    std::map<int, int> pressedControl_; // pointer id -> control that pointer went down on
    std::optional<int> focusedControl_;
};

} // namespace tf
