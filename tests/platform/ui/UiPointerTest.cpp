// Tests of clicks, pointer hooks and the interface ray cast.
#include "UiTestSupport.h"

#include "platform/ui/CanvasGroup.h"
#include "support/TestComponents.h"

#include <mutex>

namespace tf::test {
namespace {

// Writes the pointer hooks it gets into the journal as "entity:hook".
class PointerProbe : public Component {
public:
    static void reflect(Reflector<PointerProbe>&) {}
    void note(const char* hook) { runtime().shared<Journal>().events.push_back(entity().name() + ":" + hook); }
    void onPointerEnter() override { note("enter"); }
    void onPointerExit() override { note("exit"); }
    void onPointerDown() override { note("down"); }
};

void registerProbe() {
    static std::once_flag once;
    std::call_once(once, [] { TypeRegistry::instance().addComponent<PointerProbe>("PointerProbe"); });
}

// A button at (100, 100) sized 200 x 60 with a label, inside a group, over a backdrop panel.
Json buttonScene(const Json& buttonFields = Json::object(), const Json& groupFields = Json::object()) {
    Json button = Json{{"type", "UiButton"}, {"onClick", poke()}};
    // Given fields are written over the defaults, so a case can replace a key as well as add one.
    for (const auto& [key, value] : buttonFields.items()) button[key] = value;
    Json group = Json{{"type", "CanvasGroup"}};
    for (const auto& [key, value] : groupFields.items()) group[key] = value;
    const Json label = widget("Label", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}},
                              Json::array({Json{{"type", "UiText"}, {"text", "Play"}}}));
    const Json play = widget("Play", at(100, 100, 200, 60), Json::array({Json{{"type", "UiImage"}}, button}),
                             Json::array({label}));
    // Stretched over the whole canvas, so positions inside the group equal positions on the canvas
    // and the button still spans (100, 100) to (300, 160).
    const Json groupEntity = widget("Group", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}},
                                    Json::array({group}), Json::array({play}));
    return canvasScene(Json::array({groupEntity}), Json::object(), Json::array({target()}));
}

struct ClickCase {
    const char* name;
    Json button;
    Json group;
    Json events;
    int calls;
};

void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }

class UiClick : public ::testing::TestWithParam<ClickCase> {};

TEST_P(UiClick, InvokesTheBindingOnceOnlyWhenTheClickCanReachTheButton) {
    const ClickCase& c = GetParam();
    TestRuntime t;
    t.loadInline(buttonScene(c.button, c.group));
    script(t, c.events);
    // Five frames reach past the last scripted event of the cases, which is in frame 3.
    t.frames(5);
    EXPECT_EQ(t->shared<Journal>().calls, c.calls) << c.name;
}

// The centre of the button: 100 + 200 / 2 and 100 + 60 / 2.
const Json kClick = Json::array({Json{{"frame", 1}, {"click", {200, 130}}}});

// The last number is how many calls must be recorded. The held touch moves from (150, 110) to
// (250, 150), both on the button, so it still clicks; the canceled one never leaves the button yet
// does not. Empty braces keep the scene's own button or group fields.
INSTANTIATE_TEST_SUITE_P(
    Cases, UiClick,
    ::testing::Values(
        ClickCase{"plain click", {}, {}, kClick, 1},
        ClickCase{"button not interactable", {{"interactable", false}}, {}, kClick, 0},
        ClickCase{"group not interactable", {}, {{"interactable", false}}, kClick, 0},
        ClickCase{"group lets pointers through", {}, {{"blocksRaycasts", false}}, kClick, 0},
        ClickCase{"released elsewhere", {}, {},
                  Json::array({Json{{"frame", 1}, {"mouseDown", {200, 130}}}, Json{{"frame", 2}, {"mouseUp", {600, 500}}}}), 0},
        ClickCase{"right button", {}, {}, Json::array({Json{{"frame", 1}, {"click", {200, 130}}, {"button", 1}}}), 0},
        ClickCase{"quick tap", {}, {}, Json::array({Json{{"frame", 1}, {"tap", {200, 130}}}}), 1},
        ClickCase{"held touch", {}, {},
                  Json::array({Json{{"frame", 1}, {"touch", {{"id", 3}, {"phase", "began"}, {"pos", {150, 110}}}}},
                               Json{{"frame", 2}, {"touch", {{"id", 3}, {"phase", "moved"}, {"pos", {250, 150}}}}},
                               Json{{"frame", 3}, {"touch", {{"id", 3}, {"phase", "ended"}, {"pos", {250, 150}}}}}}),
                  1},
        ClickCase{"canceled touch", {}, {},
                  Json::array({Json{{"frame", 1}, {"touch", {{"id", 0}, {"phase", "began"}, {"pos", {150, 110}}}}},
                               Json{{"frame", 2}, {"touch", {{"id", 0}, {"phase", "canceled"}, {"pos", {150, 110}}}}}}),
                  0}),
    [](const ::testing::TestParamInfo<ClickCase>& param) {
        // GoogleTest allows only letters, digits and underscores in parameter names, so "plain
        // click" becomes "plain_click".
        std::string name = param.param.name;
        for (char& ch : name)
            if (ch == ' ') ch = '_';
        return name;
    });

TEST(UiPointer, HoverAndPressTintTheButtonImage) {
    TestRuntime t;
    t.loadInline(buttonScene(
        {{"normalColor", {1, 1, 1, 1}}, {"highlightedColor", {0.5, 0.6, 0.7, 1}}, {"pressedColor", {0.25, 0.5, 0.25, 1}}}));
    const Color normal{1, 1, 1, 1}, highlighted{0.5f, 0.6f, 0.7f, 1}, pressed{0.25f, 0.5f, 0.25f, 1};
    script(t, Json::array({Json{{"frame", 2}, {"mouseMove", {150, 120}}}, Json{{"frame", 3}, {"mouseDown", {150, 120}}},
                           Json{{"frame", 4}, {"mouseUp", {150, 120}}}, Json{{"frame", 5}, {"mouseMove", {700, 500}}}}));
    // One colour for each of frames 1 to 5. The release in frame 4 leaves the pointer over the
    // button, so it goes back to highlighted, and only the move to (700, 500) restores normal.
    const std::vector<Color> expected{normal, highlighted, pressed, highlighted, normal};
    for (const Color& want : expected) {
        t.frames(1);
        const ScreenRect drawn = bounds(verticesColored(t, want));
        EXPECT_EQ(drawn, (ScreenRect{{100, 100}, {300, 160}})) << "frame " << t->time().frameCount();
    }
}

TEST(UiPointer, EnterExitAndDownReachTheWidgetsUnderThePointer) {
    registerProbe();
    TestRuntime t;
    // The icon's position is relative to the button, so it covers (100, 100) to (140, 140) on
    // screen.
    const Json icon = widget("Icon", at(0, 0, 40, 40), Json::array({Json{{"type", "UiImage"}}, Json{{"type", "PointerProbe"}}}));
    const Json play = widget("Play", at(100, 100, 200, 60),
                             Json::array({Json{{"type", "UiImage"}}, Json{{"type", "UiButton"}}, Json{{"type", "PointerProbe"}}}),
                             Json::array({icon}));
    t.loadInline(canvasScene(Json::array({play})));
    // Frame 1 starts the widgets after the pointers are read: the enters come in frame 2.
    script(t, Json::array({Json{{"frame", 1}, {"mouseMove", {110, 110}}}, // over the icon, inside the button
                           Json{{"frame", 3}, {"mouseMove", {250, 140}}}, // button only
                           Json{{"frame", 4}, {"mouseDown", {250, 140}}},
                           Json{{"frame", 5}, {"mouseDown", {110, 110}}, {"button", 2}}, // not the primary button
                           Json{{"frame", 6}, {"mouseMove", {600, 600}}}}));
    t.frames(1);
    EXPECT_TRUE(t->shared<Journal>().events.empty());
    t.frames(6);
    // Enters run from parent to child and exits from child to parent. Moving off the icon onto the
    // button gives no Play:exit, since the parent stays entered while the pointer is over either.
    // The press in frame 5 also moves the pointer, hence the second Icon:enter, but button 2 adds
    // no down.
    EXPECT_EQ(t->shared<Journal>().events,
              (std::vector<std::string>{"Play:enter", "Icon:enter", "Icon:exit", "Play:down", "Icon:enter",
                                        "Icon:exit", "Play:exit"}));
}

TEST(UiPointer, ScriptedPressClicksTheButtonOrSaysWhyNot) {
    TestRuntime t;
    t.loadInline(buttonScene());
    auto events = Json::array({Json{{"frame", 1}, {"press", {{"name", "Play"}}}}});
    auto pressScript = InputScript::parse(events, "press", t.rt());
    // Taken before the script is moved into the input service, so that its failure can still be
    // read afterwards.
    InputScript& pressed = *pressScript;
    t->service<Input>().addSource(std::move(pressScript));
    t.frames(1);
    EXPECT_EQ(t->shared<Journal>().calls, 1);
    EXPECT_FALSE(pressed.failure());

    struct Refusal {
        Json scene;
        const char* selector;
        const char* reason;
    };
    // Each press is refused for its own reason: the label carries no button and its parent's is
    // not used instead, the button is switched off, or its group lets pointers through.
    for (const Refusal& r : {Refusal{buttonScene(), "Label", "has no button"},
                             Refusal{buttonScene({{"interactable", false}}), "Play", "not interactable"},
                             Refusal{buttonScene({}, {{"blocksRaycasts", false}}), "Play", "lets pointers through"}}) {
        TestRuntime other;
        other.loadInline(r.scene);
        auto refused = InputScript::parse(Json::array({Json{{"frame", 1}, {"press", {{"name", r.selector}}}}}), "press",
                                          other.rt());
        InputScript& s = *refused;
        other->service<Input>().addSource(std::move(refused));
        other.frames(1);
        EXPECT_EQ(other->shared<Journal>().calls, 0) << r.selector;
        // Must stop the test when there is no message, as the next line dereferences it.
        ASSERT_TRUE(s.failure()) << r.selector;
        EXPECT_NE(s.failure()->find(r.reason), std::string::npos) << *s.failure();
    }
}

TEST(UiRayCast, AnswersWhetherAWidgetStopsThePointer) {
    TestRuntime t;
    t.loadInline(buttonScene());
    t.frames(1);
    UserInterface& interface = ui(t);
    EXPECT_TRUE(interface.blocksPointerAt({150, 120}));
    EXPECT_EQ(interface.widgetAt({150, 120}), &t.entity("Play")); // the label lets pointers through
    // One pixel left of the button's edge at 100. The group spans this point too, but a group
    // alone stops nothing.
    EXPECT_FALSE(interface.blocksPointerAt({99, 120}));
    EXPECT_FALSE(interface.blocksPointerAt({640, 500}));
    EXPECT_EQ(interface.widgetAt({640, 500}), nullptr);

    script(t, Json::array({Json{{"frame", 2}, {"mouseMove", {290, 150}}}, Json{{"frame", 3}, {"mouseMove", {310, 150}}}}));
    t.frames(1);
    EXPECT_TRUE(interface.isPointerOverWidget());
    t.frames(1);
    EXPECT_FALSE(interface.isPointerOverWidget());

    // Changed on the live scene; after one more frame the point that blocked above no longer does,
    // though the button itself is untouched.
    t.entity("Group").getComponent<CanvasGroup>()->blocksRaycasts = false;
    t.frames(1);
    EXPECT_FALSE(interface.blocksPointerAt({150, 120}));
}

} // namespace
} // namespace tf::test
