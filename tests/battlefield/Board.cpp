// A small conquest board built in code, and the battle that runs it.
#include "Board.h"

#include "battlefield/baseManager.h"
#include "battlefield/troopMover.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/scene/Template.h"

#include <algorithm>
#include <regex>
#include <stdexcept>

namespace tf::test {

namespace {

// Ground looks fall on even indexes and aerial ones on odd, so the order of the slots matters:
// entry 3 for "enemy" is materials/enemy-aerial-2.json.
Json looks(const std::string& side) {
    Json list = Json::array();
    for (const char* slot : {"ground-1", "aerial-1", "ground-2", "aerial-2", "ground-3", "aerial-3"})
        list.push_back("materials/" + side + "-" + slot + ".json");
    return list;
}

Json position(glm::vec2 at, float height) { return Json::array({at.x, height, at.y}); }

Json component(const char* type) { return {{"type", type}}; }

Json textEntity(const char* name) { return {{"name", name}, {"components", Json::array({component("TextMesh")})}}; }

} // namespace

std::string Board::routeName(int from, int to) { return "Route" + std::to_string(from) + "to" + std::to_string(to); }

// The manager points at its texts by path, so the names Counter, Bubble and Count must agree with
// the children built further down.
Board& Board::base(BasePlan plan) {
    const std::string name = "Base" + std::to_string(plan.node);
    Json manager = {{"type", "baseManager"},
                    {"baseAlliance", plan.side},
                    {"baseAppliance", plan.type},
                    {"nodeID", plan.node},
                    {"nodesInReach", plan.reach},
                    {"pathsToNodesInReach", plan.routes},
                    {"baseCapacity", plan.capacity},
                    {"baseStartingPopulation", plan.garrison},
                    {"baseProductionSpeed", plan.production},
                    {"baseFortification", plan.fortification},
                    {"populationCounter", name + "/Counter"},
                    {"selectedUnitBubble", name + "/Bubble"},
                    {"selectedUnitCounter", name + "/Bubble/Count"},
                    {"troops", "templates/convoy.json"},
                    {"neutralBaseMeterial", looks("neutral")},
                    {"capturedBaseMeterial", looks("captured")},
                    {"enemyBaseMeterial", looks("enemy")},
                    {"outlanderBaseMeterial", looks("outlander")}};
    // Merged after the defaults, so a key in more can replace a value set above as well as add a
    // new one. It has to happen before manager is copied into the entity.
    manager.update(plan.more);
    Json disc = component("MeshRenderer");
    disc["mesh"] = "disc";
    Json collider = component("PlaneCollider");
    collider["size"] = {1, 1};
    Json bubble = {{"name", "Bubble"}, {"children", Json::array({textEntity("Count")})}};
    entities_.push_back({{"name", name},
                         {"tag", "Base"},
                         {"transform", {{"position", position(plan.at, kBaseHeight)}}},
                         {"components", Json::array({disc, collider, manager})},
                         {"children", Json::array({textEntity("Counter"), bubble})}});
    return *this;
}

Board& Board::route(RoutePlan plan) {
    Json points = Json::array();
    // The name is made before the push, so points count from P0 in plan order. A plan without
    // points gives an empty list of children.
    for (const glm::vec2& at : plan.points)
        points.push_back(
            {{"name", "P" + std::to_string(points.size())}, {"transform", {{"position", position(at, 0.21f)}}}});
    Json path = component("pathManager");
    path["fromNodeID"] = plan.from;
    path["toNodeID"] = plan.to;
    entities_.push_back({{"name", plan.name.empty() ? routeName(plan.from, plan.to) : plan.name},
                         {"components", Json::array({path})},
                         {"children", points}});
    return *this;
}

Board& Board::extra(Json entity) {
    entities_.push_back(std::move(entity));
    return *this;
}

// Builds a new list at each call and leaves entities_ as it was, so one board can be loaded again.
Json Board::scene() const {
    Json all = Json::array();
    all.push_back(Json::parse(R"({"name": "Camera", "tag": "MainCamera",
        "transform": {"position": [0, 30, 0], "rotation": [90, 0, 0]},
        "components": [{"type": "Camera", "fieldOfView": 50}]})"));
    all.push_back(Json::parse(R"({"name": "Deactivator", "tag": "Deactivator", "transform": {"position": [14, 0, 0]},
        "components": [{"type": "BoxCollider"}]})"));
    all.push_back(Json::parse(R"({"name": "Ring",
        "transform": {"position": [-12, 0.19, 10], "scale": [1, 0.02, 1]}})"));
    // The handler refers to its ring by the name given above, so the two must change together.
    all.push_back(Json::parse(R"({"name": "Taps", "tag": "GlobalTouchManager",
        "components": [{"type": "globalTouchManager", "selectionCircle": "Ring"}]})"));
    all.push_back(Json::parse(R"({"name": "Graph", "components": [{"type": "sceneGraph"}]})"));
    for (const Json& e : entities_) all.push_back(e);
    return {{"entities", all}};
}

// The first base with the number wins. An unknown node throws, which fails the test with a
// message.
baseManager& Battle::base(int node) {
    for (baseManager* b : rt().scene().findObjectsOfType<baseManager>())
        if (b->nodeID == node) return *b;
    throw std::runtime_error("no base with node " + std::to_string(node));
}

Entity& Battle::baseEntity(int node) { return base(node).entity(); }

// A convoy that has arrived can still be in the scene's list while its removal is pending, so such
// entities are left out. The pointers last only as long as the convoys: ask again after running
// frames.
std::vector<troopMover*> Battle::convoys() {
    std::vector<troopMover*> found;
    for (Entity* e : rt().scene().entities())
        if (!e->destroyPending())
            if (troopMover* mover = e->getComponent<troopMover>()) found.push_back(mover);
    return found;
}

void Battle::input(Json event) {
    // The event must name a frame that has not run yet: with the count at 1 it is set for frame 2,
    // which frames(1) then plays. A frame given by the caller is overwritten.
    event["frame"] = rt().time().frameCount() + 1;
    rt().service<Input>().addSource(InputScript::parse(Json::array({event}), "test input", rt()));
    frames(1);
}

void Battle::tapBase(int node) {
    input({{"tap", {{"component", "baseManager"}, {"field", "nodeID"}, {"value", node}}}});
}

void Battle::tapEntity(const std::string& name) { input({{"tap", {{"name", name}}}}); }

glm::vec2 Battle::screenPointOf(int node) { return *rt().service<Input>().screenPointOf(baseEntity(node)); }

// The orders are filled in before another frame runs, so the convoy starts with them complete.
// Tests that alter further fields do so before their next frame too. pathToFollow is left alone,
// so a test that wants a route sets it itself.
troopMover& Battle::sendConvoy(glm::vec3 at, int targetNode, troopSide side, troopType type, int power) {
    Entity* convoy = instantiate(rt(), fixtureTemplate("templates/convoy.json"), at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    troopMover& mover = *convoy->getComponent<troopMover>();
    mover.destination = &baseEntity(targetNode);
    mover.troopAlliance = side;
    mover.troopAppliance = type;
    mover.troopPower = power;
    // In units a second: after its 0.05 s wait a ground convoy covers 1.95 units in the first two
    // seconds.
    mover.speed = type == troopType::aerial ? 2.0f : 1.0f;
    return mover;
}

glm::vec3 Battle::positionOf(int node) { return baseEntity(node).transform().position(); }

bool Battle::logged(const std::string& line) {
    const auto& lines = rt().log().lines();
    return std::any_of(lines.begin(), lines.end(), [&](const Log::Line& l) { return l.text == line; });
}

bool Battle::loggedMatching(const std::string& pattern) {
    const std::regex wanted(pattern);
    const auto& lines = rt().log().lines();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const Log::Line& l) { return std::regex_match(l.text, wanted); });
}

TemplateRef Battle::fixtureTemplate(const std::string& path) {
    return {path, rt().service<Assets>().load<Template>(path)};
}

} // namespace tf::test
