// Tests of the immediate-mode pass and its styles.
#include "UiTestSupport.h"

#include "platform/scene/TypeRegistry.h"

#include <mutex>

namespace tf::test {
namespace {

// Draws an immediate-mode box, image button and text field every interface pass.
class PassProbe : public Component {
public:
    int clicks = 0;
    std::vector<long long> clickFrames;
    std::string typed;
    // A solid 8 x 8 image at 4 bytes a pixel. Its pointer is what the draw-order test looks for
    // among the commands.
    std::shared_ptr<Image> icon = [] {
        auto image = std::make_shared<Image>();
        image->width = image->height = 8;
        image->rgba.assign(8 * 8 * 4, 255);
        return image;
    }();

    static void reflect(Reflector<PassProbe>& r) { r.field("clicks", &PassProbe::clicks); }

    void onInterface() override {
        ImmediateUi& pass = runtime().service<UserInterface>().immediate();
        pass.box(ScreenRect::fromSize(10, 10, 300, 200), "Lobby");
        if (pass.imageButton(ScreenRect::fromSize(20, 20, 120, 48), icon, "Host")) {
            ++clicks;
            clickFrames.push_back(runtime().time().frameCount());
        }
        // The returned text is passed in again on the next pass, so typed carries the field's
        // content from frame to frame.
        typed = pass.textField(ScreenRect::fromSize(20, 100, 200, 40), typed);
    }
};

// Holds a style authored in a scene, as game components do for their immediate-mode looks.
class StyleHolder : public Component {
public:
    UiStyle style;
    static void reflect(Reflector<StyleHolder>& r) { r.field("style", &StyleHolder::style); }
};

// Each fixture instance and the style test call this, but the registry outlives them, so the types
// are added once per process.
void registerPassProbe() {
    static std::once_flag once;
    std::call_once(once, [] {
        TypeRegistry::instance().addComponent<PassProbe>("PassProbe");
        TypeRegistry::instance().addComponent<StyleHolder>("StyleHolder");
    });
}

class Immediate : public ::testing::Test {
protected:
    Immediate() {
        registerPassProbe();
        t.loadInline(canvasScene(
            Json::array({widget("Widget", at(500, 500, 50, 50), Json::array({Json{{"type", "UiImage"}, {"color", "#FF0000"}}}))}),
            Json::object(), Json::array({Json{{"name", "Pass"}, {"components", Json::array({Json{{"type", "PassProbe"}}})}}})));
    }
    PassProbe& probe() { return *t.entity("Pass").getComponent<PassProbe>(); }
    TestRuntime t;
};

TEST_F(Immediate, ImageButtonIsTrueOnTheFrameItIsClicked) {
    // The button covers (20, 20) to (140, 68). The click scripted for frame 2 is reported on frame
    // 3, the tap in frame 11 within that frame. Pressing inside and releasing outside (frames 5
    // and 6) gives nothing, nor does the reverse (frames 8 and 9).
    script(t, Json::array({Json{{"frame", 2}, {"click", {60, 40}}},
                           Json{{"frame", 5}, {"mouseDown", {60, 40}}}, Json{{"frame", 6}, {"mouseUp", {400, 400}}},
                           Json{{"frame", 8}, {"mouseDown", {400, 400}}}, Json{{"frame", 9}, {"mouseUp", {60, 40}}},
                           Json{{"frame", 11}, {"tap", {30, 30}}}}));
    t.frames(12);
    EXPECT_EQ(probe().clickFrames, (std::vector<long long>{3, 11}));
}

TEST_F(Immediate, DrawsAfterTheWidgetsInCallOrder) {
    t.frames(1);
    const auto& commands = t->service<Overlay>().commands();
    ASSERT_GE(commands.size(), 4u);
    // The widget first; then the box, whose panel is wider than anything after it.
    EXPECT_EQ(commands[0].triangles.front().color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(bounds(commands[1].triangles), ScreenRect::fromSize(10, 10, 300, 200));
    bool iconDrawn = false;
    for (const OverlayCommand& c : commands) iconDrawn = iconDrawn || c.image == probe().icon;
    EXPECT_TRUE(iconDrawn);
}

TEST_F(Immediate, TextFieldTakesKeysOnceFocused) {
    // The field covers (20, 100) to (220, 140). The a comes before it has focus and the x after a
    // click at (600, 300) has taken focus away, so only o and k arrive.
    script(t, Json::array({Json{{"frame", 1}, {"key", "a"}}, Json{{"frame", 3}, {"click", {100, 120}}},
                           Json{{"frame", 5}, {"key", "o"}}, Json{{"frame", 6}, {"key", "k"}},
                           Json{{"frame", 8}, {"click", {600, 300}}}, Json{{"frame", 10}, {"key", "x"}}}));
    t.frames(12);
    EXPECT_EQ(probe().typed, "ok");
}

TEST(UiStyleField, ReadsFromScenesWritesToDumpsAndNamesBadKeys) {
    registerPassProbe();
    TestRuntime t;
    t.loadInline(Json::parse(R"({"entities": [{"name": "Hud", "components": [{"type": "StyleHolder",
        "style": {"fontSize": 30, "textColor": "#D9463D", "alignment": "upperLeft", "bold": true}}]}]})"));
    const UiStyle& style = t.entity("Hud").getComponent<StyleHolder>()->style;
    EXPECT_EQ(style.fontSize, 30.0f);
    EXPECT_EQ(style.alignment, TextAlign::upperLeft);
    EXPECT_TRUE(style.bold);
    EXPECT_EQ(style.cornerRadius, UiStyle{}.cornerRadius); // keys left out keep their defaults
    const Json written = FieldCodec<UiStyle>::write(style);
    EXPECT_EQ(written["fontSize"], 30);
    // Alignment is read by name but written as its number, here 0 for upperLeft.
    EXPECT_EQ(written["alignment"], 0);

    try {
        t.loadInline(Json::parse(R"({"entities": [{"name": "Hud", "components": [{"type": "StyleHolder",
            "style": {"fontsize": 30}}]}]})"));
        // Reached only if nothing was thrown. The key differs from fontSize in case alone, so
        // matching is case-sensitive, and the message must name the key as written.
        FAIL() << "a misspelt key loads";
    } catch (const LoadError& e) {
        EXPECT_NE(std::string(e.what()).find("fontsize"), std::string::npos) << e.what();
    }
}

} // namespace
} // namespace tf::test
