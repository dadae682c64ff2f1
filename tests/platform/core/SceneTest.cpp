// Tests of the scene: lookups, activity, destroys and scene loads.
#include "support/TestComponents.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <fstream>

namespace tf::test {
namespace {

const std::string kFixtureAssets = std::string(TWOFRONTS_FIXTURES_DIR) + "/assets";

// Reduces a lookup result to names, so one comparison covers both the members and their order. The
// pointers must not be null.
std::vector<std::string> names(const std::vector<Entity*>& entities) {
    std::vector<std::string> out;
    for (const Entity* e : entities) out.push_back(e->name());
    return out;
}

TEST(Scene, LookupsSeeActiveEntitiesInCreationOrderAndFollowRenames) {
    TestRuntime t;
    t.loadInline(Json::parse(R"({"entities": [
        {"name": "one", "tag": "Base"},
        {"name": "two", "tag": "Base", "active": false},
        {"name": "three", "tag": "Base", "children": [{"name": "hidden", "active": false}]},
        {"name": "four", "tag": "Other", "components": [{"type": "Everything"}]}]})"));
    Scene& scene = t->scene();
    // The entity two has the tag as well, but it is inactive and therefore left out.
    EXPECT_EQ(names(scene.findAllWithTag("Base")), (std::vector<std::string>{"one", "three"}));
    EXPECT_EQ(scene.findWithTag("Base")->name(), "one");
    EXPECT_EQ(scene.find("two"), nullptr);
    EXPECT_NE(t.entity("three").findChild("hidden"), nullptr); // child lookups see inactive ones
    EXPECT_EQ(scene.find("hidden"), nullptr);
    ASSERT_NE(scene.findObjectOfType<Everything>(), nullptr);
    EXPECT_EQ(scene.findObjectOfType<Everything>()->entity().name(), "four");

    t.entity("two").setActive(true);
    t.entity("one").setName("uno");
    t.entity("four").setTag("Base");
    // Once active, two takes its place by creation between uno and three, not at the end. The
    // entity four joins through its new tag.
    EXPECT_EQ(names(scene.findAllWithTag("Base")), (std::vector<std::string>{"uno", "two", "three", "four"}));
    EXPECT_EQ(scene.find("one"), nullptr);
    EXPECT_EQ(scene.find("uno")->tag(), "Base");
}

TEST(Scene, SameNamedEntitiesStayInCreationOrderThroughDestroysAndRenames) {
    TestRuntime t;
    Scene& scene = t->scene();
    std::vector<Entity*> made;
    for (int i = 0; i < 9; ++i) {
        made.push_back(&scene.createEntity("Convoy"));
        // All nine share one name, so the tag is what tells them apart later.
        made.back()->setTag(std::to_string(i));
    }
    // Enough gone to close the list up, and one renamed back in among the rest.
    for (int i : {0, 2, 3, 5, 6}) made[static_cast<std::size_t>(i)]->destroy();
    made[4]->setName("Other");
    t.frames(1);
    std::vector<std::string> tags;
    for (const Entity* e : scene.findAll("Convoy")) tags.push_back(e->tag());
    // The destroys leave 1, 4, 7 and 8 of the nine, and the rename takes 4 out as well.
    EXPECT_EQ(tags, (std::vector<std::string>{"1", "7", "8"}));
    made[4]->setName("Convoy");
    EXPECT_EQ(scene.find("Convoy")->tag(), "1");
    // Renamed back, 4 returns to its place by creation, after 1 and before 7, although it got the
    // name last.
    EXPECT_EQ(scene.findAll("Convoy").at(1)->tag(), "4");
    EXPECT_EQ(scene.findWithTag("6"), nullptr);
    scene.createEntity("Convoy").setTag("new");
    EXPECT_EQ(scene.findAll("Convoy").back()->tag(), "new");
}

TEST(Scene, LookedUpEntitiesLeaveTheirListsWhereverTheySit) {
    TestRuntime t;
    Scene& scene = t->scene();
    std::vector<Entity*> made;
    // Does a fresh lookup on each call, so it shows the order the scene gives at that moment.
    const auto tagsOf = [&](std::string_view name) {
        std::vector<std::string> tags;
        for (const Entity* e : scene.findAll(name)) tags.push_back(e->tag());
        return tags;
    };
    for (int i = 0; i < 8; ++i) {
        made.push_back(&scene.createEntity("Convoy"));
        made.back()->setTag(std::to_string(i));
    }
    // With this lookup done first, the changes below act on entities that a lookup has already
    // returned.
    ASSERT_EQ(tagsOf("Convoy").size(), 8u);
    // Back in among the others, moving the later ones along; then some of those go.
    made[2]->setName("Other");
    made[2]->setName("Convoy");
    // Entity 2 left the name and took it back, and must stand between 1 and 3 again.
    EXPECT_EQ(tagsOf("Convoy"), (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7"}));
    made[3]->destroy();
    made[5]->destroy();
    scene.createEntity("Convoy").destroy(); // gone before any lookup sees it
    t.frames(1);
    EXPECT_EQ(tagsOf("Convoy"), (std::vector<std::string>{"0", "1", "2", "4", "6", "7"}));
    // These are the rest except 7, so the list shrinks from six entries to its last one in a
    // single frame.
    for (int i : {0, 1, 2, 4, 6}) made[static_cast<std::size_t>(i)]->destroy();
    t.frames(1);
    EXPECT_EQ(tagsOf("Convoy"), (std::vector<std::string>{"7"}));
    EXPECT_EQ(scene.findWithTag("7"), made[7]);
    made[7]->destroy();
    t.frames(1);
    EXPECT_EQ(scene.find("Convoy"), nullptr);
    EXPECT_EQ(scene.findWithTag("7"), nullptr);
    // A name whose last holder has gone must still accept a new one.
    scene.createEntity("Convoy").setTag("again");
    EXPECT_EQ(tagsOf("Convoy"), (std::vector<std::string>{"again"}));
}

TEST(Scene, DestroyIsDeferredAndHandlesGoStale) {
    TestRuntime t;
    t.loadInline(Json::parse(R"({"entities": [
        {"name": "parent", "children": [{"name": "child"}]}, {"name": "later"}]})"));
    Entity& parent = t.entity("parent");
    const EntityHandle parentHandle = parent.handle();
    // Taken before the destroy, since the child can no longer be looked up once its parent has
    // gone.
    const EntityHandle childHandle = parent.findChild("child")->handle();
    const EntityHandle laterHandle = t.entity("later").handle();

    parent.destroy();
    EXPECT_TRUE(parentHandle.exists()); // still there until the end of the frame
    t.frames(1);
    EXPECT_FALSE(parentHandle.exists());
    EXPECT_FALSE(childHandle.exists()); // children go with their parent
    EXPECT_EQ(parentHandle.get(), nullptr);

    // A reused slot does not bring an old handle back to life.
    Entity& reused = t->scene().createEntity("reused");
    EXPECT_FALSE(parentHandle.exists());
    EXPECT_EQ(EntityHandle(&reused).get(), &reused);

    // Half a second is 30 frames of 1/60 s: after 29 the entity still stands, and the thirtieth
    // removes it.
    laterHandle->destroy(0.5);
    t.frames(29);
    EXPECT_TRUE(laterHandle.exists());
    t.frames(1);
    EXPECT_FALSE(laterHandle.exists());
}

TEST(Scene, TransformHierarchyComposesAndConverts) {
    TestRuntime t;
    t.loadInline(Json::parse(R"({"entities": [
        {"name": "root", "transform": {"position": [10, 0, 0], "rotation": [0, 90, 0], "scale": [2, 2, 2]},
         "children": [{"name": "leaf", "transform": {"position": [0, 0, 1]}}]}]})"));
    Transform& root = t.entity("root").transform();
    Transform& leaf = t.entity("leaf").transform();
    // Turning 90 degrees about y points forward (+z) along +x; the scale doubles the offset.
    EXPECT_NEAR(glm::distance(leaf.position(), glm::vec3(12, 0, 0)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(root.forward(), glm::vec3(1, 0, 0)), 0.0f, 1e-5f);
    EXPECT_NEAR(leaf.eulerAngles().y, 90.0f, 1e-3f);

    leaf.setParent(nullptr); // keeps its world pose
    EXPECT_NEAR(glm::distance(leaf.position(), glm::vec3(12, 0, 0)), 0.0f, 1e-5f);
    // The doubling used to come from the root. Without a parent the leaf has to hold it itself, or
    // it would shrink on leaving.
    EXPECT_NEAR(glm::distance(leaf.localScale(), glm::vec3(2, 2, 2)), 0.0f, 1e-5f);

    leaf.setPosition({0, 0, 0});
    leaf.lookAt({0, 0, -5});
    EXPECT_NEAR(glm::distance(leaf.forward(), glm::vec3(0, 0, -1)), 0.0f, 1e-5f);
    EXPECT_NEAR(leaf.eulerAngles().y, 180.0f, 1e-3f);
    // A quarter turn about the world's y axis takes +z to +x, and so takes the present -z to -x.
    leaf.rotate({0, 1, 0}, 90.0f, Space::World);
    EXPECT_NEAR(glm::distance(leaf.forward(), glm::vec3(-1, 0, 0)), 0.0f, 1e-5f);

    for (const glm::vec3 euler : {glm::vec3(30, 45, 60), glm::vec3(-20, 200, 10), glm::vec3(89, 10, 0)}) {
        const glm::quat q = Transform::fromEuler(euler);
        const glm::quat back = Transform::fromEuler(Transform::toEuler(q));
        // A quaternion and its negative are the same turn, so the dot product may be 1 or -1. The
        // turns are compared and not the angles, because one turn has several sets of Euler
        // angles: 200 degrees may come back as -160.
        EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.0f, 1e-5f) << euler.x << "," << euler.y << "," << euler.z;
    }
}

TEST(Scene, TemplatesInstantiateWithPoseParentAndInnerReferences) {
    TestRuntime t(kFixtureAssets);
    t.loadInline(Json::parse(R"({"entities": [
        {"name": "holder", "transform": {"position": [0, 0, 10]},
         "components": [{"type": "Everything", "spawn": "templates/marker.json"}]}]})"));
    Entity& holder = t.entity("holder");
    // This reference points into the holder's component, so the holder has to live through both
    // instantiate calls.
    const TemplateRef& ref = holder.getComponent<Everything>()->spawn;
    ASSERT_TRUE(ref);

    Entity* made = instantiate(t.rt(), ref, glm::vec3(1, 2, 3), Transform::fromEuler({0, 90, 0}), &holder);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->parent(), &holder);
    // The pose is a world pose even with a parent given: under a holder at z = 10 the copy stands
    // at (1, 2, 3) and not at (1, 2, 13).
    EXPECT_NEAR(glm::distance(made->transform().position(), glm::vec3(1, 2, 3)), 0.0f, 1e-5f);
    Everything* e = made->getComponent<Everything>();
    EXPECT_EQ(e->count, 7);
    ASSERT_TRUE(e->target.exists());
    // A reference held inside a template has to lead to the child of this very copy.
    EXPECT_EQ(e->target.get(), made->findChild("Flag"));

    Entity* second = instantiate(t.rt(), ref);
    EXPECT_NE(second->getComponent<Everything>()->target.get(), e->target.get()); // each copy has its own
    EXPECT_EQ(t->scene().findAllWithTag("Marker").size(), 2u);
}

TEST(Scene, LoadsEndTheOldSceneButKeepSurvivorsAndSharedValues) {
    TestRuntime t(kFixtureAssets);
    t->scenes().loadNow("first", false);
    t.frames(2);
    Entity& keeper = t.entity("Keeper");
    // The id tells an entity that lived on from a new one made under the same name.
    const auto keeperId = keeper.id();
    t->shared<Journal>().calls = 42;
    // Emptied here so that the events checked below come from the scene change and not from the
    // first load.
    t->shared<Journal>().events.clear();

    t->scenes().loadScene("second");
    EXPECT_EQ(t->scenes().currentScene(), "first"); // swaps at the end of the frame
    t.frames(1);
    EXPECT_EQ(t->scenes().currentScene(), "second");
    const auto& events = t->shared<Journal>().events;
    // The entry with L must be there while the one with K must not: the change ends the local
    // entity and passes over the survivor.
    EXPECT_NE(std::find(events.begin(), events.end(), "L:destroy"), events.end());
    EXPECT_EQ(std::find(events.begin(), events.end(), "K:destroy"), events.end());
    EXPECT_EQ(std::find(events.begin(), events.end(), "K:create"), events.end()); // not made again
    EXPECT_EQ(t.entity("Keeper").id(), keeperId);
    EXPECT_EQ(t->scene().find("Local"), nullptr);
    EXPECT_EQ(t->shared<Journal>().calls, 42);
    // Level time began again with the second scene, while game time kept the frames spent in the
    // first.
    EXPECT_LT(t->time().levelTime(), t->time().gameTime());

    // The template instance took the scene's overrides on top of the template's values.
    Entity& placed = t.entity("Placed");
    EXPECT_EQ(placed.tag(), "Marker");
    EXPECT_EQ(placed.getComponent<Everything>()->text, "override");
    EXPECT_EQ(placed.getComponent<Everything>()->count, 7);
    EXPECT_NEAR(placed.transform().position().x, 5.0f, 1e-6f);

    t->scenes().reloadScene();
    t.frames(1);
    EXPECT_NE(&t.entity("Placed"), &placed);
}

TEST(Scene, BackgroundLoadsReportProgressAndSwapInWhenDone) {
    // Declared before the runtime and therefore destroyed after it, so the directory outlives
    // everything that reads from it.
    ScratchDir assets;
    std::filesystem::create_directories(assets.path() / "scenes");
    Json big = Json::parse(R"({"entities": []})");
    // A thousand entities give the loader enough work to need several frames, which the checks on
    // progress depend on.
    for (int i = 0; i < 1000; ++i) big["entities"].push_back({{"name", "e" + std::to_string(i)}});
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // load opens it.
    std::ofstream(assets.path() / "scenes" / "big.json") << big.dump();
    TestRuntime t(assets.path().string());
    t.loadInline(Json::parse(R"({"entities": [{"name": "old"}]})"));

    auto progress = t->scenes().loadSceneAsync("big");
    std::vector<float> seen;
    // The limit of 100 frames turns a load that never ends into a failed check below instead of an
    // endless loop.
    for (int frame = 0; frame < 100 && !progress->isDone(); ++frame) {
        t.frames(1);
        seen.push_back(progress->progress());
        if (!progress->isDone()) {
            EXPECT_NE(t->scene().find("old"), nullptr); // the old scene plays on meanwhile
        }
    }
    ASSERT_TRUE(progress->isDone());
    EXPECT_FALSE(progress->failed());
    EXPECT_GT(seen.size(), 3u); // spread over several frames
    // Progress may stand still from one frame to the next, as equal neighbours count as sorted,
    // but it may not fall back.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_LT(seen.front(), 0.5f);
    EXPECT_FLOAT_EQ(seen.back(), 1.0f);
    EXPECT_EQ(t->scenes().currentScene(), "big");
    // Exactly the thousand from the file: the entity of the old scene must not be counted among
    // them.
    EXPECT_EQ(t->scene().entityCount(), 1000u);
}

} // namespace
} // namespace tf::test
