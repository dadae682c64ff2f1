// A results panel with stand-in levels, for the results tests.
#pragma once

#include "battlefield/Tallies.h"
#include "opponents/gameManager.h"
#include "frontend/winPlane.h"
#include "platform/scene/Json.h"
#include "support/TestRuntime.h"

#include <string>

namespace tf::test {

// The frontend fixtures folder: stand-ins for the campaign's levels and another level, a burst
// template and two small pictures.
inline const std::string kFrontendAssets = std::string(TWOFRONTS_FIXTURES_DIR) + "/frontend";

// A conquest level reduced to its results panel: a camera looking straight down on the place the
// panel shows at, the panel with its texts, badge and three buttons. No referee: the tests set
// the match state themselves.
class ResultsBoard {
public:
    explicit ResultsBoard(std::uint64_t seed = 0) : t(kFrontendAssets, seed) {}

    // With `referee`, the level's referee decides the battle itself.
    void load(const std::string& sceneName = "conquest-One-03", bool referee = false);
    Runtime& rt() { return t.rt(); }
    void frames(int count) { t.frames(count); }
    // Decides the battle as the referee would, then waits out the fade.
    void decide(const std::string& verdict, float seconds, Tallies tallies = {});
    void key(const std::string& name);
    void tap(const std::string& entityName);

    winPlane& panel();
    std::string text(const std::string& entityName);
    Entity& entity(const std::string& name) { return t.entity(name); }

    TestRuntime t;
};

} // namespace tf::test
