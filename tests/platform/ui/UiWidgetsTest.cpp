// Tests of the slider, drop-down, input field and joystick widgets.
#include "UiTestSupport.h"

#include "platform/ui/widgets/OnScreenJoystick.h"
#include "platform/ui/widgets/UiDropdown.h"
#include "platform/ui/widgets/UiInputField.h"
#include "platform/ui/widgets/UiSlider.h"
#include "support/TestComponents.h"

namespace tf::test {
namespace {

// Anchors on the parent's opposite corners with no extra size make the rect fill its parent; the
// slider then sets how much of that the fill covers.
Json stretch() { return Json{{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}}; }

TEST(UiSliderWidget, PressAndDragSetWholeNumberValuesAndMoveTheFill) {
    TestRuntime t;
    const Json slider = {{"type", "UiSlider"},    {"minValue", 0},           {"maxValue", 10},
                         {"wholeNumbers", true},  {"fillRect", "Canvas/Volume/Fill"},
                         {"onValueChanged", poke()}};
    t.loadInline(canvasScene(Json::array({widget("Volume", at(100, 100, 200, 40),
                                                 Json::array({Json{{"type", "UiImage"}}, slider}),
                                                 Json::array({widget("Fill", stretch(), Json::array({Json{{"type", "UiImage"}}}))}))}),
                             Json::object(), Json::array({target()})));
    script(t, Json::array({Json{{"frame", 1}, {"mouseDown", {168, 120}}}, // 34% along
                           Json{{"frame", 2}, {"mouseMove", {252, 150}}}, // 76%, above the bar: dragging goes on
                           Json{{"frame", 3}, {"mouseMove", {900, 120}}}, // past the end
                           Json{{"frame", 4}, {"mouseUp", {900, 120}}},
                           Json{{"frame", 5}, {"mouseMove", {120, 120}}}})); // released: no effect
    const UiSlider& s = *t.entity("Volume").getComponent<UiSlider>();
    // The bar starts at x = 100 and is 200 wide: x = 168 gives 68 / 200 * 10 = 3.4, rounded to 3;
    // x = 252 gives 7.6, rounded to 8; x = 900 stops at the maximum.
    for (const float expected : {3.0f, 8.0f, 10.0f, 10.0f, 10.0f}) {
        t.frames(1);
        EXPECT_EQ(s.value, expected) << "frame " << t->time().frameCount();
        // 200 pixels over a range of 10 make 20 per unit. The fill follows the rounded value, not
        // the pointer: its edge is at 160 for value 3, not at 168.
        EXPECT_FLOAT_EQ(rectOf(t, "Fill").max.x, 100.0f + 20.0f * expected);
    }
    // Five frames but three calls: 0 to 3, 3 to 8 and 8 to 10. A frame that leaves the value as it
    // was calls nothing.
    EXPECT_EQ(t->shared<Journal>().calls, 3);
}

TEST(UiSliderWidget, CodeWritesAreKeptInRange) {
    TestRuntime t;
    t.loadInline(canvasScene(Json::array({widget(
        "Health", at(0, 0, 100, 10),
        Json::array({Json{{"type", "UiSlider"}, {"maxValue", 50}, {"direction", "rightToLeft"}, {"fillRect", "Canvas/Health/Fill"}}}),
        Json::array({widget("Fill", stretch())}))})));
    UiSlider& s = *t.entity("Health").getComponent<UiSlider>();
    s.value = 80.0f;
    t.frames(1);
    // A value written by code is pulled back into range during the next frame, so the step before
    // this check is needed.
    EXPECT_EQ(s.value, 50.0f);
    s.value = 10.0f;
    t.frames(1);
    // Right to left: the fill's last fifth, against the right edge.
    EXPECT_EQ(rectOf(t, "Fill"), (ScreenRect{{80, 0}, {100, 10}}));
}

TEST(UiDropdownWidget, OpensOnClickAndChoosesTheClickedRow) {
    TestRuntime t;
    const Json dropdown = {{"type", "UiDropdown"},
                           {"options", {"Low", "Medium", "High"}},
                           {"onValueChanged", {{"entity", "Target"}, {"component", "Everything"}, {"operation", "add"}}}};
    // A button lies where the list opens; while open, the list takes its clicks.
    const Json under = widget("Under", at(100, 290, 200, 20),
                              Json::array({Json{{"type", "UiImage"}}, Json{{"type", "UiButton"}, {"onClick", poke()}}}));
    // Three rows as high as the 40-pixel box hang below its bottom edge at 400: 360..400, 320..360
    // and 280..320. The button spans 290..310, wholly inside the third row.
    t.loadInline(canvasScene(Json::array({widget("Quality", at(100, 400, 200, 40),
                                                 Json::array({Json{{"type", "UiImage"}}, dropdown})),
                                          under}),
                             Json::object(), Json::array({target()})));
    const UiDropdown& d = *t.entity("Quality").getComponent<UiDropdown>();
    script(t, Json::array({Json{{"frame", 1}, {"click", {200, 420}}},   // open
                           Json{{"frame", 4}, {"click", {200, 300}}},   // third row: 280..320
                           Json{{"frame", 7}, {"click", {200, 420}}},   // open again
                           Json{{"frame", 10}, {"click", {900, 600}}},  // elsewhere: closes, chooses nothing
                           Json{{"frame", 13}, {"click", {200, 300}}}})); // now the button under it
    t.frames(2);
    EXPECT_TRUE(d.expanded());
    // y = 330 is in the second row, outside both the closed box and the button, so only the open
    // list can block there.
    EXPECT_TRUE(ui(t).blocksPointerAt({200, 330}));
    t.frames(3);
    EXPECT_FALSE(d.expanded());
    EXPECT_EQ(d.value, 2);
    EXPECT_EQ(t.entity("Target").getComponent<Everything>()->count, 2); // the index came as the argument
    // The click at (200, 300) also lay over the button; zero calls show that the list kept it from
    // passing through.
    EXPECT_EQ(t->shared<Journal>().calls, 0);
    t.frames(6);
    EXPECT_FALSE(d.expanded());
    EXPECT_EQ(d.value, 2);
    t.frames(3);
    EXPECT_EQ(t->shared<Journal>().calls, 1);
}

TEST(UiInputFieldWidget, TypesWhileFocusedWithinItsLimit) {
    TestRuntime t;
    const Json field = {{"type", "UiInputField"}, {"characterLimit", 4}, {"onEndEdit", poke()}};
    t.loadInline(canvasScene(Json::array({widget("Name", at(100, 100, 300, 40),
                                                 Json::array({Json{{"type", "UiImage"}}, field}))}),
                             Json::object(), Json::array({target()})));
    script(t, Json::array({Json{{"frame", 1}, {"key", "x"}}, // not focused yet: ignored
                           Json{{"frame", 3}, {"click", {150, 120}}}, Json{{"frame", 5}, {"key", "h"}},
                           Json{{"frame", 5}, {"key", "i"}}, Json{{"frame", 7}, {"keyDown", "left shift"}},
                           Json{{"frame", 7}, {"key", "a"}}, Json{{"frame", 9}, {"keyUp", "left shift"}},
                           Json{{"frame", 9}, {"key", "2"}}, Json{{"frame", 11}, {"key", "z"}}, // over the limit
                           Json{{"frame", 13}, {"key", "backspace"}}, Json{{"frame", 15}, {"key", "return"}},
                           Json{{"frame", 17}, {"key", "q"}}}));
    const UiInputField& f = *t.entity("Name").getComponent<UiInputField>();
    t.frames(4);
    EXPECT_TRUE(f.focused());
    EXPECT_EQ(f.text, "");
    t.frames(8);
    // Shift is held only around the a, which gives the capital; the four characters then fill the
    // limit, so z at frame 11 is dropped.
    EXPECT_EQ(f.text, "hiA2");
    t.frames(4);
    EXPECT_EQ(f.text, "hiA");
    EXPECT_FALSE(f.focused());
    // Return both ends the edit and drops the focus, hence one onEndEdit call; the q at frame 17
    // finds no focused field.
    EXPECT_EQ(t->shared<Journal>().calls, 1);
    t.frames(3);
    EXPECT_EQ(f.text, "hiA");
}

TEST(UiJoystick, FollowsItsTouchToTheRimAndReturnsToZero) {
    TestRuntime t;
    const Json stick = {{"type", "OnScreenJoystick"}, {"knobSize", 0.5}};
    const Json button = widget("Fire", at(900, 50, 100, 100),
                               Json::array({Json{{"type", "UiImage"}}, Json{{"type", "UiButton"}, {"onClick", poke()}}}));
    t.loadInline(canvasScene(Json::array({widget("Stick", at(50, 50, 200, 200), Json::array({stick})), button}),
                             Json::object(), Json::array({target()})));
    auto touch = [](int frame, const char* phase, float x, float y) {
        return Json{{"frame", frame}, {"touch", {{"id", 4}, {"phase", phase}, {"pos", {x, y}}}}};
    };
    // Centre (150, 150); the knob travels 50 pixels.
    script(t, Json::array({touch(1, "began", 160, 150), touch(2, "moved", 175, 125), touch(3, "moved", 150, 400),
                           Json{{"frame", 3}, {"click", {950, 100}}}, // a second pointer presses a button meanwhile
                           touch(5, "ended", 150, 400)}));
    const OnScreenJoystick& j = *t.entity("Stick").getComponent<OnScreenJoystick>();
    // Offset from the centre over the 50 pixels of travel: (175, 125) gives 25 / 50 = 0.5 and -25
    // / 50 = -0.5. (150, 400) is 250 away and is held at 1. Frame 4 has no event and keeps the
    // last value; the end at frame 5 resets it.
    const std::vector<glm::vec2> expected{{0.2f, 0.0f}, {0.5f, -0.5f}, {0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 0.0f}};
    for (const glm::vec2 want : expected) {
        t.frames(1);
        EXPECT_NEAR(j.horizontal(), want.x, 1e-5f) << "frame " << t->time().frameCount();
        EXPECT_NEAR(j.vertical(), want.y, 1e-5f) << "frame " << t->time().frameCount();
    }
    // The click came while the touch was still down, so holding the stick must not take the other
    // pointer's press.
    EXPECT_EQ(t->shared<Journal>().calls, 1);
}

} // namespace
} // namespace tf::test
