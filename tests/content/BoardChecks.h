// Checks of a loaded conquest board: routes, reach, heights and looks.
#pragma once

#include "platform/core/Runtime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tf::test {

// Checks of a loaded conquest board. Each returns one line per problem found, empty when the
// board is sound, so a failing test says exactly which base or route is wrong.

// Every route has at least one point and runs between two different existing node numbers.
std::vector<std::string> routeProblems(Runtime& runtime);
// Every reach entry names a base; every route a base lists leaves from that base.
std::vector<std::string> reachProblems(Runtime& runtime);
// A ground base finds a route with points to each base in its reach.
std::vector<std::string> groundRouteProblems(Runtime& runtime);
// Convoys can meet every route point and every base at their travel heights and speeds, and
// every route ends on the marker of the base it leads to.
std::vector<std::string> arrivalProblems(Runtime& runtime);
// Every base has its side's six looks for each of the four sides.
std::vector<std::string> lookProblems(Runtime& runtime);

// Scene names under the assets folder: all of them, and those whose files hold bases.
std::vector<std::string> shippedScenes();
std::vector<std::string> conquestScenes();
// A scene name as a test name: anything but letters and digits becomes "_".
std::string sceneTestName(const ::testing::TestParamInfo<std::string>& info);

} // namespace tf::test
