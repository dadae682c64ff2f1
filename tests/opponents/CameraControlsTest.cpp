// Tests of the camera helpers: turns, clamps, keyboard and stick pans.
#include "battlefield/StoreKeys.h"
#include "opponents/CameraBehaviors.h"
#include "opponents/FourWayController.h"
#include "opponents/camrotate.h"
#include "platform/core/Entity.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/widgets/OnScreenJoystick.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace tf::test {
namespace {

// A camera looking down at the board from the south, as on the conquest boards.
const char* kCamera = R"({"name": "Cam", "tag": "MainCamera", "transform": {"position": [0, 14, -9],
    "rotation": [60, 0, 0]}, "components": [{"type": "Camera"}]})";

float near(const glm::vec3& a, const glm::vec3& b) { return glm::distance(a, b); }

TEST(CameraTurn, FourQuarterTurnsComeBackWithTheFlagAtOne) {
    TestRuntime t;
    t.loadInline({{"entities", {Json::parse(kCamera), {{"name", "Turn"}, {"components", {{{"type", "camrotate"}}}}}}}});
    SettingsStore& store = t->service<SettingsStore>();
    EXPECT_EQ(read(store, keys::camera), 0); // absent until the turn button starts
    t.frames(1);
    EXPECT_EQ(read(store, keys::camera), 1);

    Transform& cam = t.entity("Cam").transform();
    const glm::vec3 firstForward = cam.forward();
    camrotate& turn = *t.entity("Turn").getComponent<camrotate>();
    // The flag starts at 1 and flips with each press, so it tells odd from even turns but not
    // which of the four headings the camera has.
    const int flags[] = {0, 1, 0, 1};
    for (int press = 0; press < 4; ++press) {
        turn.camrotation();
        EXPECT_EQ(read(store, keys::camera), flags[press]) << "press " << press + 1;
        // The heading turns; the downward look stays.
        EXPECT_NEAR(cam.forward().y, firstForward.y, 1e-5f) << "press " << press + 1;
    }
    // The comparison allows a small distance because four rotations gather rounding error.
    EXPECT_LT(near(cam.forward(), firstForward), 1e-4f);
}

TEST(CameraTurn, AFirstTurnHeadsTheCameraAlongX) {
    TestRuntime t;
    t.loadInline({{"entities", {Json::parse(kCamera), {{"name", "Turn"}, {"components", {{{"type", "camrotate"}}}}}}}});
    t.entity("Turn").getComponent<camrotate>()->camrotation();
    const glm::vec3 f = t.entity("Cam").transform().forward();
    // The camera looks 60 degrees downward, so the height is dropped and the rest normalized
    // before comparing. The heading starts along +z, and one quarter turn brings it to +x.
    EXPECT_LT(near(glm::normalize(glm::vec3(f.x, 0, f.z)), {1, 0, 0}), 1e-4f);
}

TEST(CameraClamp, EachBorderHoldsItsAxisAndTheHeightStays) {
    struct Case {
        glm::vec3 from, to;
    };
    // The cases go past each border in turn, past two at once in a corner, and stay inside or
    // exactly on the limits, where nothing may move.
    const Case cases[] = {
        {{-20, 9, 0}, {-6, 9, 0}},  {{20, 9, 0}, {6, 9, 0}},    {{0, 9, -20}, {0, 9, -4}},
        {{0, 9, 20}, {0, 9, 4}},    {{-20, 9, 20}, {-6, 9, 4}}, {{1, 9, 2}, {1, 9, 2}},
        {{-6, 9, -4}, {-6, 9, -4}}, // on the border itself
    };
    for (const Case& c : cases) {
        TestRuntime t;
        Json rig = {{"name", "Rig"},
                    {"transform", {{"position", {c.from.x, c.from.y, c.from.z}}}},
                    {"components", {{{"type", "CameraBorderRestrict"}, {"X1", "Left"}, {"X2", "Right"},
                                     {"Z1", "Near"}, {"Z2", "Far"}}}}};
        auto marker = [](const char* name, glm::vec3 at) {
            return Json{{"name", name}, {"transform", {{"position", {at.x, at.y, at.z}}}}};
        };
        // The markers have large or odd values on the axes that must not count. Left, for example,
        // gives only its x of -6, and its z of 50 would show up in the result if it were used.
        t.loadInline({{"entities", {rig, marker("Left", {-6, 0, 50}), marker("Right", {6, 3, -50}),
                                    marker("Near", {30, 0, -4}), marker("Far", {-30, 0, 4})}}});
        t.frames(1);
        EXPECT_LT(near(t.entity("Rig").transform().position(), c.to), 1e-5f)
            << "from " << c.from.x << "," << c.from.z;
    }
}

// Holds a key for a number of frames from the next frame on.
void holdKey(TestRuntime& t, const std::string& key, int frames) {
    // Script frames are absolute, so they are counted from the current frame. With the count at 0
    // and 200 frames asked for, the key goes down at frame 1 and up at frame 201.
    const long long next = t->time().frameCount() + 1;
    t->service<Input>().addSource(InputScript::parse(
        Json::array({{{"frame", next}, {"keyDown", key}}, {{"frame", next + frames}, {"keyUp", key}}}), "keys", t.rt()));
}

TEST(KeyboardPan, EasesTowardTheKeysAndStopsAtTheBoundsEitherWayRound) {
    struct Case {
        const char* name;
        bool invert;
        const char* key;
        float bound; // where x ends after a long push
        int sign;    // the way x moves at first
    };
    // Normally BoundLeft is the low end of x; inverted, it is the high end.
    const Case cases[] = {
        {"right", false, "d", 5.0f, +1},
        {"left", false, "a", -3.0f, -1},
        {"right inverted", true, "d", -3.0f, -1},
        {"left inverted", true, "a", 5.0f, +1},
    };
    for (const Case& c : cases) {
        TestRuntime t;
        const float left = c.invert ? 5.0f : -3.0f;
        const float right = c.invert ? -3.0f : 5.0f;
        t.loadInline({{"entities",
                       {{{"name", "Rig"},
                         {"transform", {{"position", {1, 9, 0}}}},
                         {"components",
                          {{{"type", "CameraBehaviors"}, {"BoundLeft", left}, {"BoundRight", right},
                            {"BoundTop", -50}, {"BoundBottom", 50}, {"InvertX", c.invert}}}}}}}});
        Transform& rig = t.entity("Rig").transform();
        const CameraBehaviors& pan = *t.entity("Rig").getComponent<CameraBehaviors>();
        // The key is held longer than the 103 frames this case runs, so only the bound can bring
        // the rig to a stop.
        holdKey(t, c.key, 200);
        t.frames(3);
        // The speed follows the key and the inversion is applied to the movement. For "right
        // inverted" x falls while speedX is positive: the sign of -1 times the inversion factor of
        // -1 gives +1.
        EXPECT_GT(pan.speedX * static_cast<float>(c.sign) * (c.invert ? -1.0f : 1.0f), 0.0f) << c.name;
        EXPECT_LT(std::abs(pan.speedX), std::abs(pan.dest_speedX)) << c.name << ": still easing in";
        EXPECT_GT((rig.position().x - 1.0f) * static_cast<float>(c.sign), 0.0f) << c.name;
        t.frames(100);
        // The rig starts at x 1, four units from either bound, and must end exactly on the bound
        // without overshooting.
        EXPECT_FLOAT_EQ(rig.position().x, c.bound) << c.name;
        EXPECT_FLOAT_EQ(rig.position().y, 9.0f) << c.name;
        EXPECT_FLOAT_EQ(rig.position().z, 0.0f) << c.name;
    }
}

TEST(KeyboardPan, DepthUsesTopAsTheLowBoundUnlessInverted) {
    for (const bool invert : {false, true}) {
        TestRuntime t;
        t.loadInline({{"entities",
                       {{{"name", "Rig"},
                         {"components",
                          {{{"type", "CameraBehaviors"}, {"BoundLeft", -50}, {"BoundRight", 50},
                            {"BoundTop", invert ? 2 : -2}, {"BoundBottom", invert ? -2 : 2}, {"InvertZ", invert}}}}}}}});
        holdKey(t, "w", 300);
        t.frames(120);
        EXPECT_FLOAT_EQ(t.entity("Rig").transform().position().z, invert ? -2.0f : 2.0f) << "inverted " << invert;
    }
}

// A rig with the thumb-stick pan, the stick and the camera; the stick pushed to `push`.
struct StickRig {
    TestRuntime t;
    StickRig(glm::vec2 push) {
        t.loadInline(
            {{"entities",
              {Json::parse(kCamera),
               {{"name", "Rig"},
                {"components",
                 {{{"type", "FourWayController"},
                   {"directionalVectors", {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}}}}}}},
               {{"name", "Canvas"},
                {"components", {{{"type", "Canvas"}}}},
                {"children", {{{"name", "Stick"}, {"components", {{{"type", "UiRect"}}, {{"type", "OnScreenJoystick"}, {"knobSize", 0.0}}}}}}}}}}});
        OnScreenJoystick& stick = *t.entity("Stick").getComponent<OnScreenJoystick>();
        // The press lands inside a 200 by 200 square with its centre at (100, 100). A push of (1,
        // 0) presses at (200, 100), the right edge. No release follows, so the stick stays pushed
        // for the whole test.
        PointerEvent press;
        press.rect = {{0, 0}, {200, 200}};
        press.position = press.rect.center() + push * 100.0f;
        stick.pointerPressed(press);
    }
    // Returns only the distance covered during these frames, so earlier movement does not count.
    glm::vec3 moved(int frames) {
        const glm::vec3 from = t.entity("Rig").transform().position();
        t.frames(frames);
        return t.entity("Rig").transform().position() - from;
    }
};

TEST(StickPan, MovesAgainstTheStickAtThirtyUnitsASecond) {
    StickRig r({1.0f, 0.0f});
    // This rig has no turn button to set the flag, so the test writes the unturned value of 1
    // itself.
    write(r.t->service<SettingsStore>(), keys::camera, 1);
    const glm::vec3 step = r.moved(60);
    // Sixty frames are one second. The stick points right and the rig goes to -x, which makes the
    // board seem to follow the thumb.
    EXPECT_LT(near(step, {-30.0f, 0.0f, 0.0f}), 1e-2f);
}

TEST(StickPan, ASmallPushDoesNothing) {
    StickRig r({0.3f, 0.0f}); // 0.09 squared: under the dead zone
    write(r.t->service<SettingsStore>(), keys::camera, 1);
    EXPECT_EQ(r.moved(10), glm::vec3(0.0f));
}

TEST(StickPan, AfterAQuarterTurnTheFlagKeepsTheBoardFollowingTheThumb) {
    StickRig r({1.0f, 0.0f});
    write(r.t->service<SettingsStore>(), keys::camera, 1);
    Entity& rig = r.t.entity("Rig");
    // This turns the camera but the flag is written separately on the next line. Both are needed:
    // a turned camera with the old flag would give the stick the wrong sign.
    rig.getComponent<FourWayController>()->camrotation();
    write(r.t->service<SettingsStore>(), keys::camera, 0);
    const glm::vec3 step = r.moved(30);
    // The camera now looks along +x, so its right is -z; pushing right moves the rig toward +z,
    // to the camera's left, as before the turn.
    EXPECT_LT(near(step, {0.0f, 0.0f, 15.0f}), 1e-2f);
    // The stick is pushed to +1 but reads as -1 while the flag is 0.
    EXPECT_EQ(joystickAxes(r.t.rt()), glm::vec2(-1.0f, 0.0f));
}

} // namespace
} // namespace tf::test
