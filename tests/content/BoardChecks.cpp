// Checks of a loaded conquest board: routes, reach, heights and looks.
#include "content/BoardChecks.h"

#include "battlefield/baseManager.h"
#include "battlefield/pathManager.h"
#include "battlefield/troopMover.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace tf::test {

namespace {

// How convoys travel: the height they are held at and the fastest speed each kind is sent with
// (aerial covers both the bases' planes and the enemy's reinforcement waves).
struct Travel {
    const char* kind;
    float height;
    float fastestSpeed;
};
// The fastest speed is the hard case: a slower convoy takes shorter steps and so stops closer to
// its aim.
constexpr Travel kGroundTravel{"ground", 0.21f, 1.0f};
constexpr Travel kAerialTravel{"aerial", 0.25f, 2.0f};

// When two bases share a node number the later one replaces the earlier, as in the game's own
// lookup. Tagged entities without a baseManager are left out, so callers may use that component
// unchecked. The map is ordered by node, which keeps the messages in a steady order.
std::map<int, Entity*> basesByNode(Runtime& runtime) {
    std::map<int, Entity*> out;
    for (Entity* base : runtime.scene().findAllWithTag("Base"))
        if (auto* manager = base->getComponent<baseManager>()) out[manager->nodeID] = base;
    return out;
}

std::string describe(const Entity& entity) { return "\"" + entity.name() + "\""; }

std::string describeBase(const Entity& base) {
    return "base " + std::to_string(base.getComponent<baseManager>()->nodeID) + " (" + describe(base) + ")";
}

// The arrival radius the base's convoys use: their template's value, else the convoy default.
float arrivalRadius(const baseManager& base) {
    // A throwaway component supplies the default, so this check follows when the default changes.
    float radius = troopMover{}.waypointRadius;
    if (!base.troops) return radius;
    const Json& root = base.troops->root;
    if (root.contains("components"))
        for (const Json& component : root["components"])
            if (component.value("type", "") == "troopMover" && component.contains("waypointRadius"))
                radius = component["waypointRadius"].get<float>();
    return radius;
}

// A convoy held at `travel.height` moves at most speed * step a physics step straight at its aim,
// so on its last step it comes within half a step of it across the ground.
bool canArrive(const glm::vec3& aim, const Travel& travel, float step, float radius) {
    // The worst aim lies midway between two stops, hence the half. With a step of 0.02 s a plane
    // can miss by 2.0 * 0.02 / 2 = 0.02.
    const float across = travel.fastestSpeed * step / 2.0f;
    // This gap never closes, because the convoy is held at its height. An aim at 0.35 is 0.1 above
    // a plane at 0.25, so the radius has to be at least about 0.102. Comparing squares below saves
    // the root.
    const float up = aim.y - travel.height;
    return across * across + up * up <= radius * radius;
}

// Prints 0.21 as "0.21", where std::to_string would give "0.210000".
std::string number(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

std::string where(const glm::vec3& p) {
    std::ostringstream out;
    out << "(" << p.x << ", " << p.y << ", " << p.z << ")";
    return out.str();
}

// Half the narrower side, so a stretched marker is judged by its tighter direction. The absolute
// values allow for mirrored, negative scales.
float markerRadius(const Entity& base) {
    const glm::vec3 scale = base.transform().lossyScale();
    return std::min(std::abs(scale.x), std::abs(scale.z)) / 2.0f;
}

} // namespace

std::vector<std::string> routeProblems(Runtime& runtime) {
    std::vector<std::string> problems;
    const auto bases = basesByNode(runtime);
    // Goes through all routes in the scene, including those that no base lists. The checks are
    // independent, so one route can add several problems.
    for (pathManager* route : runtime.scene().findObjectsOfType<pathManager>()) {
        const std::string name = "route " + describe(route->entity());
        if (route->transform().childCount() == 0) problems.push_back(name + " has no points");
        for (int node : {route->fromNodeID, route->toNodeID})
            if (!bases.contains(node)) problems.push_back(name + " names no base " + std::to_string(node));
        if (route->fromNodeID == route->toNodeID) problems.push_back(name + " leads back to where it starts");
    }
    return problems;
}

std::vector<std::string> reachProblems(Runtime& runtime) {
    std::vector<std::string> problems;
    const auto bases = basesByNode(runtime);
    for (const auto& [node, base] : bases) {
        const baseManager& manager = *base->getComponent<baseManager>();
        for (int other : manager.nodesInReach)
            if (!bases.contains(other))
                problems.push_back(describeBase(*base) + " reaches base " + std::to_string(other) + ", which does not exist");
        for (const EntityHandle& handle : manager.pathsToNodesInReach) {
            // An empty handle and an entity without a pathManager both end up as a null path and
            // get the same message.
            const Entity* route = handle.get();
            const pathManager* path = route ? route->getComponent<pathManager>() : nullptr;
            if (!path)
                problems.push_back(describeBase(*base) + " lists a route that is not a route");
            else if (path->fromNodeID != node)
                problems.push_back(describeBase(*base) + " lists route " + describe(*route) + ", which leaves from base " +
                                   std::to_string(path->fromNodeID));
        }
    }
    return problems;
}

std::vector<std::string> groundRouteProblems(Runtime& runtime) {
    std::vector<std::string> problems;
    const auto bases = basesByNode(runtime);
    for (const auto& [node, base] : bases) {
        const baseManager& manager = *base->getComponent<baseManager>();
        // Aerial bases have their authored reach replaced at run time and their orders skip the
        // reach test, so only ground bases are held to having routes.
        if (manager.baseAppliance != baseType::ground) continue;
        for (int other : manager.nodesInReach) {
            const auto target = bases.find(other);
            if (target == bases.end()) continue; // reported by reachProblems
            // Uses the game's own lookup, receiver first. The last matching route counts, so an
            // empty route listed after a good one is still reported.
            const Entity* route = manager.getPath(*target->second, *base).get();
            if (!route)
                problems.push_back(describeBase(*base) + " has no route to base " + std::to_string(other));
            else if (route->transform().childCount() == 0)
                problems.push_back(describeBase(*base) + " reaches base " + std::to_string(other) + " by an empty route");
        }
    }
    return problems;
}

std::vector<std::string> arrivalProblems(Runtime& runtime) {
    std::vector<std::string> problems;
    // The step comes from the runtime, so a change of physics rate changes what counts as
    // reachable.
    const float step = runtime.time().physicsStep();
    const auto bases = basesByNode(runtime);
    for (const auto& [node, base] : bases) {
        const float radius = arrivalRadius(*base->getComponent<baseManager>());
        const glm::vec3 at = base->transform().position();
        // Both kinds are tried on every base, whatever its own type, since either may be sent
        // there.
        for (const Travel& travel : {kGroundTravel, kAerialTravel})
            if (!canArrive(at, travel, step, radius))
                problems.push_back(describeBase(*base) + " at " + where(at) + " cannot be reached by " + travel.kind +
                                   " convoys travelling at height " + number(travel.height));
    }
    for (pathManager* route : runtime.scene().findObjectsOfType<pathManager>()) {
        const auto origin = bases.find(route->fromNodeID);
        const auto target = bases.find(route->toNodeID);
        if (origin == bases.end() || target == bases.end()) continue; // reported by routeProblems
        // A route's points are judged by the radius of the base it leaves from, because that
        // base's template makes the convoys that follow it.
        const float radius = arrivalRadius(*origin->second->getComponent<baseManager>());
        const auto& points = route->transform().children();
        for (const Transform* point : points)
            if (!canArrive(point->position(), kGroundTravel, step, radius))
                problems.push_back("route " + describe(route->entity()) + " point " + describe(point->entity()) + " at " +
                                   where(point->position()) + " cannot be reached at the ground travel height");
        // back() on an empty list is undefined, so a route without points has to leave here.
        if (points.empty()) continue;
        const glm::vec3 last = points.back()->position();
        const glm::vec3 base = target->second->transform().position();
        // Compares x and z only; height was dealt with above. A route that stops outside the
        // marker would leave its convoys short of the base they were sent to.
        if (glm::length(glm::vec2(last.x - base.x, last.z - base.z)) > markerRadius(*target->second))
            problems.push_back("route " + describe(route->entity()) + " ends at " + where(last) + ", off the marker of " +
                               describeBase(*target->second));
    }
    return problems;
}

std::vector<std::string> lookProblems(Runtime& runtime) {
    std::vector<std::string> problems;
    for (const auto& [node, base] : basesByNode(runtime)) {
        const baseManager& manager = *base->getComponent<baseManager>();
        for (baseSide side : {baseSide::neutral, baseSide::captured, baseSide::enemy, baseSide::outlander}) {
            const auto& looks = manager.materialsOf(side);
            const auto loaded = std::count_if(looks.begin(), looks.end(), [](const auto& look) { return bool(look); });
            // Both conditions are needed: six entries with one not loaded fail on the second, and
            // seven entries with six loaded fail on the first.
            if (looks.size() != 6 || loaded != 6)
                problems.push_back(describeBase(*base) + " has " + std::to_string(loaded) + " of six " +
                                   std::string(sideWord(side)) + " looks");
        }
    }
    return problems;
}

namespace {
// Searches the raw text instead of parsing it, and returns file names without their extension. A
// missing scenes directory makes the iterator throw.
std::vector<std::string> scenesHolding(std::string_view mark) {
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(TWOFRONTS_ASSETS_DIR) / "scenes")) {
        if (file.path().extension() != ".json") continue;
        std::ifstream in(file.path());
        // The extra parentheses around the first argument keep this from being read as a function
        // declaration.
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (text.find(mark) != std::string::npos) names.push_back(file.path().stem().string());
    }
    // Directory order is unspecified, so sorting gives the same list on every machine.
    std::sort(names.begin(), names.end());
    return names;
}
} // namespace

std::vector<std::string> shippedScenes() { return scenesHolding(""); }
// The quotes are part of the search, so a longer name that merely contains the word does not
// match.
std::vector<std::string> conquestScenes() { return scenesHolding("\"baseManager\""); }

// GoogleTest accepts only letters, digits and underscores here, so "level-1" becomes "level_1".
// Two scenes that differ only in such characters would end up with the same name, which it
// rejects.
std::string sceneTestName(const ::testing::TestParamInfo<std::string>& info) {
    std::string name = info.param;
    // isalnum is undefined for negative values, which a plain char can hold, hence the cast.
    std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

} // namespace tf::test
