// The tap rule and its cast: which finger or click of a frame taps, and what it hits.
#include "platform/core/Entity.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/TapRay.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tf::test {
namespace {

// A camera looking down +z at two boxes; its bottom-left corner sees nothing.
constexpr const char* kField = R"({"entities": [
    {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera"}]},
    {"name": "A", "transform": {"position": [-2, 0, 10]}, "components": [{"type": "BoxCollider"}]},
    {"name": "B", "transform": {"position": [2, 0, 10]}, "components": [{"type": "BoxCollider"}]}]})";
const glm::vec2 kNothing{5.0f, 5.0f};

struct Event {
    enum Kind { Finger, MouseDown, MouseUp } kind;
    std::string at; // "A", "B" or "nothing"
    int finger = 0;
    TouchPhase phase = TouchPhase::Ended;
};

struct Case {
    const char* name;
    std::vector<Event> events; // all within one frame
    TapEdge edge;
    const char* tapAt; // whose point taps, or nullptr for no tap
};

const Case kCases[] = {
    {"lifted finger, release", {{Event::Finger, "A"}}, TapEdge::Release, "A"},
    {"lifted finger, press", {{Event::Finger, "A"}}, TapEdge::Press, "A"},
    {"finger down, release", {{Event::Finger, "A", 0, TouchPhase::Began}}, TapEdge::Release, nullptr},
    {"finger down, press", {{Event::Finger, "A", 0, TouchPhase::Began}}, TapEdge::Press, nullptr},
    {"mouse down, press", {{Event::MouseDown, "B"}}, TapEdge::Press, "B"},
    {"mouse down, release", {{Event::MouseDown, "B"}}, TapEdge::Release, nullptr},
    {"mouse up, release", {{Event::MouseUp, "B"}}, TapEdge::Release, "B"},
    {"mouse up, press", {{Event::MouseUp, "B"}}, TapEdge::Press, nullptr},
    {"lifted finger on nothing", {{Event::Finger, "nothing"}}, TapEdge::Release, "nothing"},
    {"only the first finger counts",
     {{Event::Finger, "A", 0, TouchPhase::Began}, {Event::Finger, "B", 1, TouchPhase::Ended}},
     TapEdge::Release,
     nullptr},
    {"the first finger before the mouse", {{Event::Finger, "A"}, {Event::MouseUp, "B"}}, TapEdge::Release, "A"},
    {"a finger still down leaves the click",
     {{Event::Finger, "A", 0, TouchPhase::Began}, {Event::MouseDown, "B"}},
     TapEdge::Press,
     "B"},
};

glm::vec2 pointOf(TestRuntime& t, const std::string& at) {
    return at == "nothing" ? kNothing : *t->service<Input>().screenPointOf(t.entity(at));
}

TEST(TapRay, TheFramesTapAndWhatItHits) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        TestRuntime t;
        t.loadInline(Json::parse(kField));
        t.frames(1);
        Input& input = t->service<Input>();
        // A release needs the button held over the frame before.
        for (const Event& e : c.events)
            if (e.kind == Event::MouseUp) input.pressMouse(0);
        input.beginFrame();
        for (const Event& e : c.events) {
            const glm::vec2 point = pointOf(t, e.at);
            if (e.kind == Event::Finger) {
                input.touch(e.finger, e.phase, point);
                continue;
            }
            input.moveMouse(point);
            e.kind == Event::MouseDown ? input.pressMouse(0) : input.releaseMouse(0);
        }

        const std::optional<TapRay> tap = castTap(t.rt(), c.edge);
        ASSERT_EQ(tap.has_value(), c.tapAt != nullptr);
        if (!tap) continue;
        const Ray expected = Camera::main(t.rt())->screenPointToRay(pointOf(t, c.tapAt));
        EXPECT_EQ(tap->ray.origin, expected.origin);
        EXPECT_EQ(tap->ray.direction, expected.direction);
        if (std::string(c.tapAt) == "nothing") {
            EXPECT_FALSE(tap->hit);
            continue;
        }
        ASSERT_TRUE(tap->hit);
        EXPECT_EQ(tap->hit->entity, &t.entity(c.tapAt));
    }
}

TEST(TapRay, WithoutACameraThereIsNoTap) {
    TestRuntime t;
    t.loadInline(Json::parse(R"({"entities": [{"name": "A", "components": [{"type": "BoxCollider"}]}]})"));
    Input& input = t->service<Input>();
    input.touch(0, TouchPhase::Ended, {640.0f, 360.0f});
    EXPECT_EQ(tapPoint(input, TapEdge::Release), glm::vec2(640.0f, 360.0f));
    EXPECT_FALSE(castTap(t.rt(), TapEdge::Release));
}

} // namespace
} // namespace tf::test
