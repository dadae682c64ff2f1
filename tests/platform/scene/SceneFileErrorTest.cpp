// Tests of scene files: what loads and the errors of what does not.
#include "support/TestComponents.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <fstream>

namespace tf::test {
namespace {

const std::string kFixtureAssets = std::string(TWOFRONTS_FIXTURES_DIR) + "/assets";

// Loads raw text as a scene file and returns the error, or "" when it loaded.
std::string loadError(TestRuntime& t, const std::string& text) {
    // The empty object is only there to get the path of a scene named "case"; the next statement
    // overwrites it with the raw text, which may not even be valid JSON. That stream is a
    // temporary, so it is flushed and closed before loadNow opens the file.
    const std::string path = t.writeScene(Json::object(), "case");
    std::ofstream(path) << text;
    try {
        t->scenes().loadNow(path, true);
    } catch (const LoadError& e) {
        return e.what();
    }
    // An empty result cannot pass the table test: searching "" for "case.json" finds nothing, so a
    // text that loads by mistake fails its case.
    return "";
}

TEST(SceneFileErrors, NameTheFileAndTheJsonPathOfTheCulprit) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // Each expected text is a part of the message, not the whole of it, so the "spawn" case can
    // stop at the colon and leave the rest open. Array positions in a path count from 0: in
    // "numbers": [1, "x"] the bad item is "/numbers/1".
    const Case cases[] = {
        {R"({"entities": [)", "parse error"},
        {R"({"entities": [{"components": [{"type": "Nope"}]}]})", "/entities/0/components/0/type: unknown component \"Nope\""},
        {R"({"entities": [{"components": [{"type": "Everything", "colour": 1}]}]})", "/entities/0/components/0/colour: unknown field"},
        {R"({"entities": [{"components": [{"type": "Everything", "count": "seven"}]}]})", "/entities/0/components/0/count: expected an integer"},
        {R"({"entities": [{"components": [{"type": "Everything", "ratio": true}]}]})", "/entities/0/components/0/ratio: expected a number"},
        {R"({"entities": [{"components": [{"type": "Everything", "offset": [1, 2]}]}]})", "/entities/0/components/0/offset: expected an array of 3"},
        {R"({"entities": [{"components": [{"type": "Everything", "mood": "grumpy"}]}]})", "/entities/0/components/0/mood: unknown value \"grumpy\""},
        {R"({"entities": [{"components": [{"type": "Everything", "numbers": [1, "x"]}]}]})", "/entities/0/components/0/numbers/1: expected an integer"},
        {R"({"entities": [{"name": "a", "components": [{"type": "Everything", "target": "a/missing"}]}]})", "/entities/0/components/0/target: no entity at \"a/missing\""},
        {R"({"entities": [{"components": [{"type": "Everything", "spawn": "templates/none.json"}]}]})", "/entities/0/components/0/spawn: "},
        {R"({"entities": [{"components": [{"type": "Everything", "spawn": "../outside.json"}]}]})", "may not leave the assets folder"},
        {R"({"entities": [{"name": "a", "components": [{"type": "Everything", "onPress": {"entity": "a", "component": "Everything", "operation": "explode"}}]}]})",
         "/entities/0/components/0/onPress/entity: Everything has no operation explode"},
        {R"({"entities": [{"components": [{"type": "MeshRenderer", "drawnColor": "#FF0000"}]}]})",
         "/entities/0/components/0/drawnColor: a shown value of MeshRenderer, not set from files"},
        {R"({"entities": [{"children": [{"nmae": "typo"}]}]})", "/entities/0/children/0/nmae: unknown entity key"},
        {R"({"entities": [{"template": "templates/loop.json"}]})", "refers to itself"},
        {R"({"entitys": []})", "/entitys: unknown scene key"},
    };
    TestRuntime t(kFixtureAssets);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string error = loadError(t, c.text);
        EXPECT_NE(error.find("case.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
}

TEST(SceneFileErrors, AFailedChangeAtRunTimeKeepsTheOldScene) {
    TestRuntime t(kFixtureAssets);
    t->scenes().loadNow("first", false);
    // The failure of a run-time change must not come out of frames() as an exception, which would
    // fail this test; it is looked for as the last line of the log instead.
    t->scenes().loadScene("broken");
    t.frames(1);
    EXPECT_EQ(t->scenes().currentScene(), "first");
    EXPECT_NE(t->scene().find("Local"), nullptr);
    // The check has to stop the test here, because back() on an empty container is undefined.
    ASSERT_FALSE(t->log().lines().empty());
    EXPECT_EQ(t->log().lines().back().level, Log::Level::Error);
    EXPECT_NE(t->log().lines().back().text.find("broken.json: /entities/0/components/0/count"), std::string::npos);

    t->scenes().loadScene("no-such-scene");
    t.frames(1);
    EXPECT_EQ(t->scenes().currentScene(), "first");
}

TEST(SceneFiles, EveryFieldKindReadsAndDumpsBack) {
    TestRuntime t(kFixtureAssets);
    // Entity "a" refers to "b" and "b/c" before either appears in the text, so references can only
    // be resolved once the entities they name exist.
    t.loadInline(Json::parse(R"({"entities": [
        {"name": "a", "components": [{"type": "Everything",
            "flag": true, "count": 3, "ratio": 0.3, "text": "hi", "point": [1, 2], "offset": [1, 2, 3],
            "tint": "#3D7BD9", "mood": "angry", "target": "b/c", "spawn": "templates/marker.json",
            "numbers": [4, 5], "targets": ["b", null], "moods": [2, "calm"],
            "onPress": {"entity": "b", "component": "Everything", "operation": "add", "arg": 5}}]},
        {"name": "b", "components": [{"type": "Everything"}], "children": [{"name": "c"}]}]})"));
    Everything& a = *t.entity("a").getComponent<Everything>();
    EXPECT_EQ(a.mood, Mood::angry);
    // An enum may be given by number or by name, even within one array: 2 reads as sleepy and
    // "calm" as calm.
    EXPECT_EQ(a.moods, (std::vector<Mood>{Mood::sleepy, Mood::calm}));
    EXPECT_EQ(a.target.get(), &t.entity("c"));
    EXPECT_EQ(a.targets[0].get(), &t.entity("b"));
    // A null keeps its place in the list as an empty handle, so later items don't shift.
    EXPECT_FALSE(a.targets[1].exists());
    // The last two hex digits are blue: 0xD9 is 217, and 217 / 255 is about 0.851.
    EXPECT_NEAR(a.tint.b, 0xD9 / 255.0f, 1e-6f);

    const Json fields = TypeRegistry::instance().byName("Everything")->writeFields(&a);
    EXPECT_EQ(fields["ratio"], Json(0.3)); // shortest form, not 0.30000001
    // What is written is not the text that was read: the mood "angry" comes out as its number 1,
    // and the path "b/c" as the id of the entity it resolved to.
    EXPECT_EQ(fields["mood"], Json(1));
    EXPECT_EQ(fields["target"], Json(t.entity("c").id()));
    EXPECT_EQ(fields["spawn"], Json("templates/marker.json"));
    EXPECT_EQ(fields["onPress"]["arg"], Json(5));

    // invoke() returns its error as text, empty on success. The file gives "b" no count, so adding
    // the bound 5 to the starting 0 makes 5.
    EXPECT_EQ(a.onPress.invoke(), "");
    EXPECT_EQ(t.entity("b").getComponent<Everything>()->count, 5);
    // The binding outlives its target here, and calling it must report that rather than reach into
    // a destroyed entity.
    t.entity("b").destroy();
    t.frames(1);
    EXPECT_NE(a.onPress.invoke().find("no longer exists"), std::string::npos);
}

} // namespace
} // namespace tf::test
