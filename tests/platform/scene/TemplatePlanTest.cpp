// Tests of template plans: a planned copy equals a read one.
#include "support/TestComponents.h"
#include "support/TestRuntime.h"

#include "platform/scene/TemplatePlan.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tf::test {
namespace {

// Every value a copy of a template shows: its entities in creation order with their names,
// tags, poses and components' fields, entity references as places in that order.
Json describe(Entity& root) {
    std::vector<Entity*> order;
    // A lambda cannot name itself, so it is handed to itself as the first argument. Parents are
    // added before their children: for the outer template below, Outer is 0, Kid is 1, Grandkid is
    // 2 and Nested is 3.
    const auto walk = [&](auto& self, Entity& e) -> void {
        order.push_back(&e);
        for (Transform* child : e.transform().children()) self(self, child->entity());
    };
    walk(walk, root);
    std::map<const Entity*, int> place;
    for (std::size_t i = 0; i < order.size(); ++i) place[order[i]] = static_cast<int>(i);
    // at() throws when a live handle points outside this tree, so a copy that refers into the
    // other copy fails the test rather than comparing as some number. A handle to nothing becomes
    // "none".
    const auto at = [&](const EntityHandle& h) { return h.exists() ? Json(place.at(h.get())) : Json("none"); };

    Json out = Json::array();
    for (Entity* e : order) {
        const Transform& t = e->transform();
        const glm::quat r = t.localRotation();
        Json components = Json::array();
        for (const auto& c : e->components()) {
            // The registry finds the type from the component itself, and fromComponent turns the
            // base pointer into the one writeFields expects.
            const TypeInfo& info = *TypeRegistry::instance().of(*c);
            Json fields = info.writeFields(info.fromComponent(*c));
            // writeFields gives entity references as ids, which differ between two copies of one
            // template. They are replaced by places, which match when both copies have the same
            // shape. An unbound onPress has no entity to replace and stays as written.
            if (auto* everything = dynamic_cast<Everything*>(c.get())) {
                fields["target"] = at(everything->target);
                fields["targets"] = Json::array();
                for (const EntityHandle& h : everything->targets) fields["targets"].push_back(at(h));
                if (everything->onPress.bound()) fields["onPress"]["entity"] = at(everything->onPress.entity);
            }
            components.push_back({{"type", info.name}, {"enabled", c->enabled()}, {"fields", fields}});
        }
        out.push_back({{"name", e->name()},
                       {"tag", e->tag()},
                       {"active", e->activeSelf()},
                       {"pose", {t.localPosition().x, t.localPosition().y, t.localPosition().z, r.w, r.x, r.y, r.z,
                                 t.localScale().x, t.localScale().y, t.localScale().z}},
                       {"components", components}});
    }
    return out;
}

class TemplatePlans : public ::testing::Test {
protected:
    // Paths are relative to the scratch assets folder. The missing parent folders are made first,
    // since opening a stream for writing does not create them.
    void write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((assets_.path() / path).parent_path());
        std::ofstream(assets_.path() / path) << text;
    }
    TemplateRef load(TestRuntime& t, const std::string& path) {
        return {path, t->service<Assets>().load<Template>(path)};
    }
    std::string loadError(TestRuntime& t, const std::string& path) {
        try {
            load(t, path);
        } catch (const LoadError& e) {
            return e.what();
        }
        return "";
    }

    // Belongs to the fixture, so the folder outlives the TestRuntime that each test makes locally
    // and reads from it.
    ScratchDir assets_;
};

TEST_F(TemplatePlans, MakeWhatReadingTheFileMakes) {
    // The inner template has a reference of its own, "Flag", and an inactive child, so that
    // nesting it must carry both over.
    write("templates/inner.json", R"({"name": "Inner", "tag": "In",
        "components": [{"type": "Everything", "count": 2, "target": "Flag"}, {"type": "Recorder", "label": "inner"}],
        "children": [{"name": "Flag", "active": false, "components": [{"type": "Recorder", "label": "flag"}]}]})");
    // Nested uses the inner template and changes it: its tag becomes "Over" and its count 9 in
    // place of 2. The "target" given here is looked up from the outer root, so "Kid" is Outer's
    // child, although inner.json's own "Flag" is a child of the inner root.
    write("templates/outer.json", R"({"name": "Outer", "tag": "Out",
        "transform": {"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2]},
        "components": [
          {"type": "Everything", "flag": true, "ratio": 0.3, "text": "hi", "point": [1, 2], "offset": [1, 2, 3],
           "tint": "#3D7BD9", "mood": "angry", "target": "Kid", "targets": ["Kid/Grandkid", null, "."],
           "spawn": "templates/inner.json", "numbers": [4, 5], "moods": [2, "calm"],
           "onPress": {"entity": "Nested", "component": "Everything", "operation": "add", "arg": 5}},
          {"type": "Recorder", "label": "outer", "enabled": false}],
        "children": [
          {"name": "Kid", "children": [{"name": "Grandkid", "components": [{"type": "Recorder", "label": "grand"}]}]},
          {"name": "Nested", "template": "templates/inner.json", "tag": "Over", "active": true,
           "transform": {"position": [0, 5, 0]},
           "components": [{"type": "Everything", "count": 9, "target": "Kid"}, {"type": "Recorder", "label": "added"}],
           "children": [{"name": "Extra"}]}]})");
    TestRuntime t(assets_.path().string());
    t.loadInline(Json::parse(R"({"entities": [{"name": "holder"}]})"));
    const TemplateRef planned = load(t, "templates/outer.json");
    ASSERT_NE(planned->plan, nullptr);
    // Shares the path and the JSON root but leaves the plan unset, so instantiate has only the
    // JSON to work from. This is what the planned copy is measured against.
    auto unplanned = std::make_shared<Template>();
    unplanned->path = planned->path;
    unplanned->root = planned->root;
    const TemplateRef read{planned.path, unplanned};

    // The journal is shared by the whole runtime, so it is cleared before the first copy. exchange
    // then takes that copy's events and leaves the list empty for the second.
    auto& events = t->shared<Journal>().events;
    events.clear();
    Entity* fromFile = instantiate(t.rt(), read, &t.entity("holder"));
    const std::vector<std::string> fileEvents = std::exchange(events, {});
    Entity* fromPlan = instantiate(t.rt(), planned, &t.entity("holder"));

    EXPECT_EQ(describe(*fromPlan), describe(*fromFile));
    EXPECT_EQ(events, fileEvents); // the same onCreate calls in the same order
    // describe has one element per entity, so the two root ids lie exactly one copy apart: making
    // the first used one id per entity, with none spent on helpers.
    EXPECT_EQ(fromPlan->id() - fromFile->id(), describe(*fromFile).size());
    EXPECT_EQ(fromPlan->parent(), &t.entity("holder"));
    // References stay inside their own copy; assets are shared.
    const auto& everything = *fromPlan->getComponent<Everything>();
    EXPECT_EQ(everything.target.get(), fromPlan->findChild("Kid"));
    EXPECT_EQ(everything.onPress.entity.get(), fromPlan->findChild("Nested"));
    // The override of Nested's target must also point into this copy, not at the Kid of the copy
    // made from the file.
    EXPECT_EQ(fromPlan->findChild("Nested")->getComponent<Everything>()->target.get(), fromPlan->findChild("Kid"));
    EXPECT_EQ(everything.spawn.get(), fromFile->getComponent<Everything>()->spawn.get());
    // Both copies are in the name and tag indexes.
    EXPECT_EQ(t->scene().findAll("Grandkid").size(), 2u);
    EXPECT_EQ(t->scene().findAllWithTag("Over").size(), 2u);
    EXPECT_EQ(everything.onPress.invoke(), "");
    // The outer onPress adds 5 to the overridden count: 9 + 5 = 14. A result of 7 would mean that
    // the inner template's 2 was still there.
    EXPECT_EQ(fromPlan->findChild("Nested")->getComponent<Everything>()->count, 14);
}

TEST_F(TemplatePlans, ABrokenTemplateFailsItsLoadAsReadingItDid) {
    write("templates/missing.json", R"({"name": "T", "children": [{"name": "A"}],
        "components": [{"type": "Everything", "targets": ["A", "Elsewhere"]}]})");
    write("templates/binding.json", R"({"name": "T",
        "components": [{"type": "Everything", "onPress": {"entity": ".", "component": "Everything", "operation": "explode"}}]})");
    write("templates/field.json", R"({"name": "T", "children": [{"components": [{"type": "Everything", "count": "x"}]}]})");
    TestRuntime t(assets_.path().string());
    // The whole message is compared here. "A" resolves and "Elsewhere" does not, so the path ends
    // in index 1, and it starts at the template's root with no "/entities" in front.
    EXPECT_EQ(loadError(t, "templates/missing.json"), "templates/missing.json: /components/0/targets/1: no entity at \"Elsewhere\"");
    EXPECT_EQ(loadError(t, "templates/binding.json"),
              "templates/binding.json: /components/0/onPress/entity: Everything has no operation explode");
    EXPECT_EQ(loadError(t, "templates/field.json"), "templates/field.json: /children/0/components/0/count: expected an integer");
    // Not kept: asking again reads the file again and fails the same way.
    EXPECT_EQ(loadError(t, "templates/field.json"), "templates/field.json: /children/0/components/0/count: expected an integer");
}

} // namespace
} // namespace tf::test
