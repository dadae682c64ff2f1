// Tests of 3D texts' fonts as they change and leave.
#include "platform/core/Entity.h"
#include "platform/render/TextMesh.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tf::test {
namespace {

// Texts that start out well (a readable font, or hidden), so that frames settle before a
// change brings in a font that cannot be read.
// Each case gets a runtime of its own: a path is reported once per runtime.
class WorldTextFonts : public ::testing::Test {
public:
    // Optional so that SetUp can run again inside a test: emplace destroys the old runtime before
    // building the next, and references into the old one end there.
    std::optional<TestRuntime> runtime;
    TestRuntime& t() { return *runtime; }

    void SetUp() override {
        runtime.emplace();
        // The last three name the missing font but do not show it, each for its own reason:
        // component disabled, no text, entity inactive. A case of its own lifts each reason.
        t().loadInline(Json::parse(R"({"entities": [
            {"name": "shown", "components": [{"type": "TextMesh", "text": "1"}]},
            {"name": "second", "components": [{"type": "TextMesh", "text": "2"}]},
            {"name": "off", "components": [{"type": "TextMesh", "text": "3", "font": "fonts/missing.ttf",
                                            "enabled": false}]},
            {"name": "blank", "components": [{"type": "TextMesh", "font": "fonts/missing.ttf"}]},
            {"name": "asleep", "active": false,
             "components": [{"type": "TextMesh", "text": "4", "font": "fonts/missing.ttf"}]}]})"));
    }
    TextMesh& text(const std::string& entity) { return *t().entity(entity).getComponent<TextMesh>(); }
    // The font errors logged so far, in order.
    std::vector<std::string> reports() {
        std::vector<std::string> found;
        for (const Log::Line& l : t()->log().lines())
            if (l.level == Log::Level::Error && l.text.starts_with("3D text ")) found.push_back(l.text);
        return found;
    }
};

TEST_F(WorldTextFonts, AnUnreadableFontIsReportedOnceInTheFrameItFirstShows) {
    const struct {
        const char* what;
        std::function<void(WorldTextFonts&)> change;
        const char* reportStart;
    } cases[] = {
        {"font set later", [](WorldTextFonts& f) { f.text("shown").font = "fonts/missing.ttf"; },
         "3D text \"shown\": "},
        {"font copied in later", [](WorldTextFonts& f) { f.text("second").font = f.text("off").font; },
         "3D text \"second\": "},
        {"enabled later", [](WorldTextFonts& f) { f.text("off").setEnabled(true); }, "3D text \"off\": "},
        {"given text later", [](WorldTextFonts& f) { f.text("blank").text = "5"; }, "3D text \"blank\": "},
        {"woken later", [](WorldTextFonts& f) { f.t().entity("asleep").setActive(true); }, "3D text \"asleep\": "},
        {"font set after a settled text left",
         [](WorldTextFonts& f) {
             // The frame in between lets the removal finish, so the font changes when one settled
             // text is already gone.
             f.t().entity("second").destroy();
             f.t().frames(1);
             f.text("shown").font = "fonts/missing.ttf";
         },
         "3D text \"shown\": "},
        {"created later",
         [](WorldTextFonts& f) {
             // Another new text, left at its defaults, arrives in the same frame; the one extra
             // report must still be for "made".
             f.t().entity("shown").addComponent<TextMesh>();
             TextMesh& made = f.t()->scene().createEntity("made").addComponent<TextMesh>();
             made.text = "6";
             made.font = "fonts/missing.ttf";
         },
         "3D text \"made\": "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Runs on top of the fixture's own call: without it, an earlier case's report of the same
        // path would silence this one.
        SetUp();
        t().frames(3);
        const std::size_t before = reports().size();
        c.change(*this);
        // Making the change logs nothing by itself; the report comes from running a frame.
        EXPECT_EQ(reports().size(), before) << "not before the end of the frame";
        t().frames(1);
        const std::vector<std::string> after = reports();
        // Asserted rather than expected, because back() on an empty list is undefined.
        ASSERT_EQ(after.size(), before + 1);
        EXPECT_TRUE(after.back().starts_with(c.reportStart)) << after.back();
        EXPECT_NE(after.back().find("fonts/missing.ttf"), std::string::npos) << after.back();
        t().frames(3);
        EXPECT_EQ(reports().size(), before + 1) << "once per path";
    }
}

TEST_F(WorldTextFonts, TextsShowingNewFontsInOneFrameAreReportedInSceneOrder) {
    t().frames(2);
    // Set in the opposite order to the scene's; the scene's first text names each path.
    text("second").font = "fonts/gone.ttf";
    text("shown").font = "fonts/missing.ttf";
    // This text joins "second" on the same path but comes later in the scene, so three changed
    // texts give two reports. Its first font, missing.ttf, is replaced before a frame could show
    // it.
    text("off").setEnabled(true);
    text("off").font = "fonts/gone.ttf";
    t().frames(1);
    const std::vector<std::string> found = reports();
    ASSERT_EQ(found.size(), 2u);
    EXPECT_TRUE(found[0].starts_with("3D text \"shown\": ")) << found[0];
    EXPECT_NE(found[0].find("fonts/missing.ttf"), std::string::npos);
    EXPECT_TRUE(found[1].starts_with("3D text \"second\": ")) << found[1];
    EXPECT_NE(found[1].find("fonts/gone.ttf"), std::string::npos);

    // Back and forth between paths already looked up reports nothing new.
    text("shown").font = "fonts/gone.ttf";
    // Each switch gets its own frame, or only the last font would be seen.
    t().frames(1);
    text("shown").font = "fonts/DejaVuSans-Bold.ttf";
    t().frames(1);
    EXPECT_EQ(reports().size(), 2u);
}

TEST(WorldTextFontsLeaving, TextsLeavingInAnyOrderLeaveTheRestWatched) {
    // Every text settled, then two leave in turn, in each order, a frame apart.
    const std::vector<std::string> names{"a", "b", "c"};
    for (const std::string& first : names)
        for (const std::string& second : names) {
            // Three names leave six ordered pairs.
            if (second == first) continue;
            SCOPED_TRACE(first + " then " + second);
            TestRuntime t;
            t.loadInline(Json::parse(R"({"entities": [
                {"name": "a", "components": [{"type": "TextMesh", "text": "1"}]},
                {"name": "b", "components": [{"type": "TextMesh", "text": "2"}]},
                {"name": "c", "components": [{"type": "TextMesh", "text": "3"}]}]})"));
            t.frames(2);
            t.entity(first).destroy();
            t.frames(1);
            t.entity(second).destroy();
            t.frames(1);
            // With two different names taken out of three, one is left, so find_if cannot return
            // end() here.
            const std::string last = *std::find_if(names.begin(), names.end(),
                                                   [&](const std::string& n) { return n != first && n != second; });
            t.entity(last).getComponent<TextMesh>()->font = "fonts/missing.ttf";
            t.frames(1);
            const auto& lines = t->log().lines();
            // Zero would mean that the removals lost track of this text. The closing quote in the
            // prefix makes the whole name match.
            EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                    [&](const Log::Line& l) { return l.text.starts_with("3D text \"" + last + "\": "); }),
                      1);
        }
}

} // namespace
} // namespace tf::test
