// Tests of the how-to-play overlay.
#include "opponents/DESTROY.h"
#include "platform/core/Entity.h"
#include "platform/ui/UserInterface.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace tf::test {
namespace {

// The shipped overlay over an otherwise empty board.
struct Tutorial {
    TestRuntime t;
    Tutorial() {
        t.loadInline(Json::parse(R"({"entities": [
            {"name": "Cam", "tag": "MainCamera", "components": [{"type": "Camera"}]},
            {"template": "templates/Tutorial.json", "name": "Tutorial"}]})"));
        t.frames(1);
    }
    // Returns the pages in their fixed order, so comparing with a one-element list catches both a
    // wrong page and two pages shown together.
    std::vector<std::string> shownPages() {
        std::vector<std::string> shown;
        for (const char* page : {"Page1", "Page2", "Page3", "Page4"})
            if (t.entity(page).activeSelf()) shown.push_back(page);
        return shown;
    }
    void pressNext() {
        const std::vector<std::string> shown = shownPages();
        // A failed ASSERT leaves just this helper, not the calling test, but it does keep front()
        // from being called on an empty list.
        ASSERT_EQ(shown.size(), 1u);
        Entity* next = t.entity(shown.front()).findChild("Panel/Next");
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(t->service<UserInterface>().press(*next), "");
        // The frame lets the press take effect before the caller looks at the pages.
        t.frames(1);
    }
};

TEST(TutorialOverlay, PagesOneAtATimeWithTheGameHeldStill) {
    Tutorial tour;
    EXPECT_EQ(tour.shownPages(), std::vector<std::string>{"Page1"});
    EXPECT_EQ(tour.t->time().timeScale(), 0.0f);
    const char* order[] = {"Page2", "Page3", "Page4"};
    for (const char* page : order) {
        tour.pressNext();
        EXPECT_EQ(tour.shownPages(), std::vector<std::string>{page});
        EXPECT_EQ(tour.t->time().timeScale(), 0.0f) << page;
    }
    // The fourth press is on Page4, which has no successor: no page is left and time runs again.
    tour.pressNext();
    EXPECT_TRUE(tour.shownPages().empty());
    EXPECT_EQ(tour.t->time().timeScale(), 1.0f);
}

TEST(TutorialOverlay, OnceRetiredItNoLongerTouchesPagesOrTime) {
    Tutorial tour;
    DESTROY& overlay = *tour.t.entity("Tutorial").getComponent<DESTROY>();
    // Retires the overlay while Page1 is still up. No frame runs in this test after that, so the
    // calls themselves must switch it off and restart time.
    overlay.DestroyObject6();
    EXPECT_FALSE(overlay.enabled());
    EXPECT_EQ(tour.t->time().timeScale(), 1.0f);
    // A late call on the retired overlay must neither stop time again nor bring up Page2.
    overlay.DestroyObject();
    EXPECT_EQ(tour.t->time().timeScale(), 1.0f);
    EXPECT_FALSE(tour.t.entity("Page2").activeSelf());
}

} // namespace
} // namespace tf::test
