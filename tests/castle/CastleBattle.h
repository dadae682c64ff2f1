// A small castle battle built in a test: ground, camera, castles, units and their templates.
#pragma once

#include "castle/Character.h"
#include "platform/scene/Json.h"
#include "support/InlineTemplate.h"
#include "support/TestRuntime.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace tf::test {

inline Json vec3(const glm::vec3& v) { return Json::array({v.x, v.y, v.z}); }

// A walkable square of battle ground around the origin, tagged "Battle ground".
Json battleGround(float side = 80.0f);
// The main camera high above the origin, looking straight down (x to the right, z up the screen).
Json overheadCamera(float height = 60.0f);
Json castleAt(const std::string& name, const std::string& tag, const glm::vec3& at, float lives, float size = 2.0f);

// A unit: tagged "Knight" (the player's) or "Enemy", fighting the other side, with a navigation
// agent, a collider, a health bar and a selection marker. `character` and `agent` add fields.
struct UnitSetup {
    std::string name;
    std::string tag = "Knight";
    glm::vec3 at{0.0f};
    Json character = Json::object();
    Json agent = Json::object();
};
Json unit(const UnitSetup& setup);
TemplateRef unitTemplate(const UnitSetup& setup);

// A unit component reflected as "archer", standing in for the archers' own until they exist.
void registerArcherStandIn();

class CastleBattle {
public:
    explicit CastleBattle(std::uint64_t seed = 0) : t(TWOFRONTS_ASSETS_DIR, seed) { registerArcherStandIn(); }

    // Loads the entities with the ground and the camera.
    void load(std::vector<Json> entities);
    void frames(int count, float frameTime = TestRuntime::kFrame) { t.frames(count, frameTime); }
    Runtime& rt() { return t.rt(); }

    Entity* find(const std::string& name) { return t->scene().find(name); }
    Character& unit(const std::string& name);
    // Where the main camera shows a world point, in pixels.
    glm::vec2 screenPointOf(const glm::vec3& world);
    // How many log lines hold the text.
    int logged(const std::string& text);
    // Input events run in the next frame.
    void input(Json event, int frames = 1);

    TestRuntime t;
};

} // namespace tf::test
