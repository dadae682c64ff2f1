// The application service: which links open, what the log says, the screen's awake flag.
#include "platform/core/Application.h"
#include "platform/render/WindowedRuntime.h"
#include "platform/window/WindowApplication.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace tf::test {
namespace {

TEST(Application, OnlyWebLinksOpen) {
    struct Case {
        const char* url;
        bool opens;
    };
    const Case cases[] = {
        {"https://example.org/games/two-fronts?id=7", true},
        {"HTTP://Example.org", true},
        {"http://localhost:8080", true},
        {"", false},
        {"http://", false},
        {"https:///no-host", false},
        {"http:/one-slash", false},
        {"ftp://example.org", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"market://details?id=x", false},
        {"https://exa mple.org", false},
        {"https://example.org/\nrm -rf", false},
    };
    for (const Case& c : cases) EXPECT_EQ(Application::isWebLink(c.url), c.opens) << c.url;
}

TEST(Application, WithoutAWindowLinksAreLoggedAndTheAwakeFlagIsKept) {
    TestRuntime t;
    Application& app = t->service<Application>();
    EXPECT_TRUE(app.openLink("https://example.org/rate"));
    EXPECT_TRUE(t->log().contains("open link: https://example.org/rate"));
    EXPECT_FALSE(app.openLink("file:///tmp/x\nmore"));
    ASSERT_FALSE(t->log().lines().empty());
    EXPECT_EQ(Log::format(t->log().lines().back()), "error: open link refused, not an http or https link: file:///tmp/x?more");
    EXPECT_FALSE(t->log().contains("open link: file"));

    EXPECT_TRUE(app.screenKeptAwake()) << "as games keep it";
    app.keepScreenAwake(false);
    EXPECT_FALSE(app.screenKeptAwake());
    app.keepScreenAwake(true);
    EXPECT_TRUE(app.screenKeptAwake());
}

TEST(Application, AWindowedRunGetsTheWindowsOwnAndStillRefusesOtherLinks) {
    auto runtime = openWindowedRuntime(160, 120);
    TF_NEED_WINDOW(runtime);
    Application& app = runtime->service<Application>();
    EXPECT_NE(dynamic_cast<WindowApplication*>(&app), nullptr);
    EXPECT_FALSE(app.openLink("mailto:someone@example.org"));
    EXPECT_TRUE(runtime->log().contains("open link refused"));
    app.keepScreenAwake(false);
    EXPECT_FALSE(app.screenKeptAwake());
}

} // namespace
} // namespace tf::test
