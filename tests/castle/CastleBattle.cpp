// The castle test battles' pieces.
#include "CastleBattle.h"

#include "frontend/MenuInput.h"
#include "platform/core/Entity.h"
#include "platform/render/Camera.h"

#include <mutex>
#include <stdexcept>

namespace tf::test {

namespace {
class ArcherStandIn : public Component {
public:
    static void reflect(Reflector<ArcherStandIn>&) {}
};
} // namespace

void registerArcherStandIn() {
    static std::once_flag once;
    std::call_once(once, [] {
        TypeRegistry& registry = TypeRegistry::instance();
        if (!registry.byName("archer")) registry.addComponent<ArcherStandIn>("archer");
    });
}

Json battleGround(float side) {
    return {{"name", "Ground"},
            {"tag", "Battle ground"},
            {"components", Json::array({{{"type", "PlaneCollider"}, {"size", {side, side}}, {"walkable", true}}})}};
}

Json overheadCamera(float height) {
    return {{"name", "Camera"},
            {"tag", "MainCamera"},
            {"transform", {{"position", {0.0f, height, 0.0f}}, {"rotation", {90.0f, 0.0f, 0.0f}}}},
            {"components", Json::array({{{"type", "Camera"}, {"fieldOfView", 60}}})}};
}

Json castleAt(const std::string& name, const std::string& tag, const glm::vec3& at, float lives, float size) {
    return {{"name", name},
            {"tag", tag},
            {"transform", {{"position", vec3(at)}}},
            {"components", Json::array({{{"type", "Castle"}, {"lives", lives}, {"size", size}}})}};
}

Json unit(const UnitSetup& setup) {
    const bool player = setup.tag == "Knight";
    Json character = {{"type", "Character"},
                      {"lives", 10},
                      {"damage", 2},
                      {"minAttackDistance", 12},
                      {"castleStoppingDistance", 1.5},
                      {"addGold", 5},
                      {"attackTag", player ? "Enemy" : "Knight"},
                      {"attackCastleTag", player ? "Enemy Castle" : "Player Castle"}};
    character.update(setup.character);
    Json agent = {{"type", "NavMeshAgent"}, {"stoppingDistance", 1.5}, {"radius", 0.4}};
    agent.update(setup.agent);
    const Json healthBar = {
        {"name", "Health"},
        {"components", Json::array({{{"type", "Canvas"}},
                                    {{"type", "WorldCanvas"}, {"size", {100, 14}}},
                                    {{"type", "CanvasGroup"}, {"interactable", false}, {"blocksRaycasts", false}}})},
        {"children", Json::array({{{"name", "Healthbar"},
                                   {"components", Json::array({{{"type", "UiRect"},
                                                                {"anchorMin", {0, 0}},
                                                                {"anchorMax", {1, 1}},
                                                                {"sizeDelta", {0, 0}}},
                                                               {{"type", "UiSlider"}, {"interactable", false}}})}}})}};
    return {{"name", setup.name},
            {"tag", setup.tag},
            {"transform", {{"position", vec3(setup.at)}}},
            {"components", Json::array({agent,
                                        {{"type", "CapsuleCollider"}, {"radius", 0.4}, {"height", 1.8}, {"center", {0, 0.9, 0}}},
                                        character})},
            {"children", Json::array({healthBar, {{"name", "selected object"}}})}};
}

TemplateRef unitTemplate(const UnitSetup& setup) { return inlineTemplate(setup.name + ".json", unit(setup)); }

void CastleBattle::load(std::vector<Json> entities) {
    entities.insert(entities.begin(), overheadCamera());
    entities.insert(entities.begin(), battleGround());
    t.loadInline({{"entities", entities}});
}

Character& CastleBattle::unit(const std::string& name) {
    Entity* e = find(name);
    Character* c = e ? e->getComponent<Character>() : nullptr;
    if (!c) throw std::runtime_error("no unit named " + name);
    return *c;
}

glm::vec2 CastleBattle::screenPointOf(const glm::vec3& world) {
    const Camera* camera = Camera::main(rt());
    const std::optional<glm::vec3> p = camera ? camera->worldToScreenPoint(world) : std::nullopt;
    if (!p) throw std::runtime_error("not on screen");
    return {p->x, p->y};
}

int CastleBattle::logged(const std::string& text) {
    int count = 0;
    for (const Log::Line& line : t->log().lines())
        if (line.text.find(text) != std::string::npos) ++count;
    return count;
}

void CastleBattle::input(Json event, int count) {
    if (const std::optional<std::string> error = inputNow(t, std::move(event), count)) throw std::runtime_error(*error);
}

} // namespace tf::test
