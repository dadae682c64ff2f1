// Tests of the state dump and of input scripts run through the binary.
#include "app/StateDump.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/store/SettingsStore.h"
#include "support/TestComponents.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace tf::test {
namespace {

// Builds a new runtime on each call, so two dumps can differ only through the seed and the number
// of frames.
std::string runAndDump(std::uint64_t seed, int frames) {
    TestRuntime t(TWOFRONTS_ASSETS_DIR, seed);
    t.loadInline(Json::parse(R"({"entities": [
        {"name": "a", "components": [{"type": "Wanderer"}]},
        {"name": "b", "components": [{"type": "Wanderer"}, {"type": "Recorder", "routine": true}]}]})"));
    t.frames(frames);
    return stateDump(t.rt()).dump();
}

TEST(StateDump, TheSameSeedGivesTheSameDumpAndAnotherSeedDoesNot) {
    const std::string first = runAndDump(7, 120);
    EXPECT_EQ(first, runAndDump(7, 120));
    // Without this the equality above would prove little: it shows that the seed really reaches
    // the dump.
    EXPECT_NE(first, runAndDump(8, 120));
}

TEST(StateDump, HoldsClocksEntitiesSharedValuesStoreAndLog) {
    TestRuntime t;
    t.loadInline(Json::parse(R"({"entities": [
        {"name": "p", "tag": "Pole", "transform": {"position": [1, 2, 3]},
         "children": [{"name": "c", "active": false, "components": [{"type": "Everything", "count": 4}]}]}]})"));
    t->service<SettingsStore>().setInt("userMoney", 12);
    t->service<SettingsStore>().setFloat("volume", 0.5f);
    t->service<SettingsStore>().setString("currentRank", "Captain [lvl 3]");
    t->log().info("troops created");
    t->time().setTimeScale(0.5f);
    t.frames(60);

    const Json dump = stateDump(t.rt());
    EXPECT_EQ(dump["frame"], 60);
    EXPECT_EQ(dump["scene"], "inline");
    EXPECT_EQ(dump["timeScale"], Json(0.5));
    // 60 frames are 1 s of unscaled time, halved by the time scale.
    EXPECT_NEAR(dump["gameTime"].get<double>(), 0.5, 1e-4);
    // The dump lists entities flat, the child after its parent and even while inactive; the
    // parent's id links them.
    ASSERT_EQ(dump["entities"].size(), 2u);
    const Json& child = dump["entities"][1];
    EXPECT_EQ(child["name"], "c");
    EXPECT_EQ(child["active"], false);
    EXPECT_EQ(child["parent"], dump["entities"][0]["id"]);
    // The child has no transform in the scene, so this is its world position, taken over from the
    // parent.
    EXPECT_EQ(child["position"], Json::parse("[1, 2, 3]"));
    EXPECT_EQ(child["components"][0]["type"], "Everything");
    EXPECT_EQ(child["components"][0]["fields"]["count"], 4);
    EXPECT_EQ(dump["shared"]["Journal"]["calls"], 0);
    EXPECT_EQ(dump["store"]["userMoney"], 12);
    // 0.5 is exact in both float and double, so plain equality holds.
    EXPECT_EQ(dump["store"]["volume"], Json(0.5));
    EXPECT_EQ(dump["store"]["currentRank"], "Captain [lvl 3]");
    EXPECT_EQ(dump["log"].back(), "troops created");
}

TEST(StateDump, OptionalFieldsShowOnlyOnceTheyLeaveTheirDefault) {
    TestRuntime t;
    t.loadInline(Json::parse(R"({"entities": [
        {"name": "plain", "components": [{"type": "Camera"}]},
        {"name": "minimap", "components": [{"type": "Camera", "depth": 2, "hiddenTags": ["Unit"], "viewportRect": [0, 0, 1, 1]}]}]})"));
    const Json dump = stateDump(t.rt());
    std::vector<std::string> plain, minimap;
    for (const auto& [key, value] : dump["entities"][0]["components"][0]["fields"].items()) plain.push_back(key);
    for (const auto& [key, value] : dump["entities"][1]["components"][0]["fields"].items()) minimap.push_back(key);
    std::vector<std::string> fields{"fieldOfView", "nearClipPlane", "farClipPlane", "backgroundColor", "narrowestAspect"};
    EXPECT_EQ(plain, fields);
    fields.insert(fields.end(), {"depth", "hiddenTags"});
    EXPECT_EQ(minimap, fields) << "a viewport given as its default stays out";
    EXPECT_EQ(dump["entities"][1]["components"][0]["fields"]["hiddenTags"], Json::parse(R"(["Unit"])"));
}

TEST(InputScript, EventsArriveOnTheirFramesAndCallsReachOperations) {
    TestRuntime t;
    t.loadInline(Json::parse(R"({"entities": [{"name": "m", "components": [{"type": "Everything"}]}]})"));
    Input& input = t->service<Input>();
    input.addSource(InputScript::parse(Json::parse(R"([
        {"frame": 2, "tap": [100, 50]},
        {"frame": 3, "click": [10, 20], "button": 1},
        {"frame": 3, "key": "escape"},
        {"frame": 5, "touch": {"id": 3, "phase": "began", "pos": [5, 5]}},
        {"frame": 7, "touch": {"id": 3, "phase": "ended", "pos": [6, 5]}},
        {"frame": 8, "call": {"entity": {"name": "m"}, "component": "Everything", "method": "add", "args": [4]}},
        {"frame": 8, "call": {"entity": {"component": "Everything", "field": "count", "value": 4}, "component": "Everything", "method": "pokeWith", "args": ["hi"]}}
    ])"), "script", t.rt()));

    // Nothing is scheduled for frame 1.
    t.frames(1);
    EXPECT_EQ(input.touchCount(), 0);
    t.frames(1); // frame 2: a finger lifted this frame
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(input.touches()[0].position, glm::vec2(100, 50));
    // The tap was a touch that lived for one frame and is gone now, while the click and the key
    // press arrive together.
    t.frames(1); // frame 3
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_TRUE(input.mouseButtonDown(1));
    EXPECT_FALSE(input.mouseButtonDown(0));
    EXPECT_EQ(input.mousePosition(), glm::vec2(10, 20));
    EXPECT_TRUE(input.keyDown("escape"));
    // The script names no release: a click or key event lets go by itself one frame later.
    t.frames(1); // frame 4
    EXPECT_TRUE(input.mouseButtonUp(1));
    EXPECT_TRUE(input.keyUp("escape"));
    EXPECT_FALSE(input.key("escape"));
    t.frames(2); // frame 6: a held finger reads as stationary
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Stationary);
    // Frame 7 brings the scripted end of the touch with id 3, two frames after it began.
    t.frames(1);
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Ended);
    // Frame 8 makes both calls. The second finds its entity by a count of 4, the value the first
    // leaves.
    t.frames(1);
    EXPECT_EQ(t.entity("m").getComponent<Everything>()->count, 4);
    EXPECT_EQ(t->shared<Journal>().lastArg, "hi");
}

TEST(InputScript, CallsAndButtonsPassNumbersFlagsPointsAndEntities) {
    TestRuntime t;
    t.loadInline(Json::parse(R"({"entities": [
        {"name": "m", "components": [{"type": "Everything",
            "onPress": {"entity": "m", "component": "Everything", "operation": "aimAt", "arg": {"entity": "far/post"}}}]},
        {"name": "far", "children": [{"name": "post"}]},
        {"name": "b", "components": [{"type": "Everything",
            "onPress": {"entity": "m", "component": "Everything", "operation": "moveTo", "arg": [4, 0.5, -2]}}]}]})"));
    Everything& m = *t.entity("m").getComponent<Everything>();
    t->service<Input>().addSource(InputScript::parse(Json::parse(R"([
        {"frame": 1, "call": {"entity": {"name": "m"}, "component": "Everything", "method": "setRatio", "args": [0.25]}},
        {"frame": 2, "call": {"entity": {"name": "m"}, "component": "Everything", "method": "setRatio", "args": [3]}},
        {"frame": 2, "call": {"entity": {"name": "m"}, "component": "Everything", "method": "setFlag", "args": [true]}},
        {"frame": 3, "call": {"entity": {"name": "m"}, "component": "Everything", "method": "moveTo", "args": [[1, 2, 3]]}},
        {"frame": 4, "call": {"entity": {"name": "m"}, "component": "Everything", "method": "aimAt", "args": [{"name": "b"}]}}
    ])"), "script", t.rt()));
    t.frames(1);
    EXPECT_EQ(m.ratio, 0.25f);
    t.frames(1);
    EXPECT_EQ(m.ratio, 3.0f) << "a whole number serves for a float";
    EXPECT_TRUE(m.flag);
    t.frames(1);
    EXPECT_EQ(m.offset, glm::vec3(1, 2, 3));
    t.frames(1);
    EXPECT_EQ(m.target.get(), &t.entity("b"));

    // Bindings from the file carry their arguments, and the dump shows them as written.
    EXPECT_EQ(t.entity("b").getComponent<Everything>()->onPress.invoke(), "");
    EXPECT_EQ(m.offset, glm::vec3(4, 0.5f, -2));
    EXPECT_EQ(m.onPress.invoke(), "");
    EXPECT_EQ(m.target.get(), &t.entity("post"));
    const Json dump = stateDump(t.rt());
    EXPECT_EQ(dump["entities"][0]["components"][0]["fields"]["onPress"]["arg"], Json({{"entity", t.entity("post").id()}}));
    EXPECT_EQ(dump["entities"][3]["components"][0]["fields"]["onPress"]["arg"], Json::parse("[4, 0.5, -2]"));

    // A wrong kind of argument, or an entity gone, is refused with the reason.
    const TypeRegistry& registry = TypeRegistry::instance();
    EXPECT_EQ(registry.call(m, "moveTo", 3), "Everything.moveTo expects a point [x, y, z], got 3");
    EXPECT_EQ(registry.call(m, "setFlag", std::string("yes")), "Everything.setFlag expects true or false, got \"yes\"");
    EXPECT_EQ(registry.call(m, "setRatio", std::string("0.5")), "");
    EXPECT_EQ(m.ratio, 0.5f);
    const EntityHandle gone = t.entity("b").handle();
    t.entity("b").destroy();
    t.frames(1);
    EXPECT_EQ(registry.call(m, "aimAt", gone), "Everything.aimAt expects an entity, got an entity that no longer exists");
}

TEST(InputScript, BadScriptsAreOneLineErrorsAndFailedEventsAreReported) {
    TestRuntime t;
    t.loadInline(Json::parse(R"({"entities": []})"));
    for (const char* bad : {R"({"frame": 1})", R"([{"tap": [1, 2]}])", R"([{"frame": 1, "tap": [1]}])",
                            R"([{"frame": 1, "wiggle": 3}])", R"([{"frame": 1, "key": "a", "tap": [1, 2]}])",
                            R"([{"frame": 1, "touch": {"phase": "pressed", "pos": [1, 1]}}])",
                            R"([{"frame": 1, "call": {"entity": {"name": "m"}, "component": "C", "method": "f", "args": [[1, 2]]}}])",
                            R"([{"frame": 1, "call": {"entity": {"name": "m"}, "component": "C", "method": "f", "args": [{"size": 2}]}}])"}) {
        SCOPED_TRACE(bad);
        try {
            InputScript::parse(Json::parse(bad), "s.json", t.rt());
            ADD_FAILURE() << "accepted";
        } catch (const ScriptError& e) {
            EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos);
            EXPECT_EQ(std::string(e.what()).rfind("s.json: ", 0), 0u);
        }
    }
    auto script = InputScript::parse(Json::parse(R"([{"frame": 1, "press": {"name": "nobody"}}])"), "s.json", t.rt());
    InputScript* raw = script.get();
    t->service<Input>().addSource(std::move(script));
    t.frames(1);
    ASSERT_TRUE(raw->failure().has_value());
    EXPECT_NE(raw->failure()->find("no active entity matches"), std::string::npos);
}

} // namespace
} // namespace tf::test
