// Boards and scripted rule draws for the commander tests.
#pragma once

#include "support/InlineTemplate.h"

#include "battlefield/Board.h"
#include "opponents/RuleDraws.h"

#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tf {
class enemyMastermind;
class outlanderMastermind;
} // namespace tf

namespace tf::test {

// Rule draws given in advance, in the order the commander is expected to make them. A draw
// outside the range asked for, or one more than was scripted, fails the test.
class ScriptedDraws {
public:
    ScriptedDraws& real(float value);
    ScriptedDraws& integer(int value);
    RuleDraws draws() const;
    // The [min, max] of every real draw made so far.
    const std::vector<std::pair<float, float>>& realRanges() const { return state_->realRanges; }
    bool allUsed() const { return state_->reals.empty() && state_->integers.empty(); }

private:
    struct State {
        std::deque<float> reals;
        std::deque<int> integers;
        std::vector<std::pair<float, float>> realRanges;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

// A commander's entity for a board: "Enemy" with an enemyMastermind or "Outlanders" with an
// outlanderMastermind, sending convoys from the fixture template; `more` adds fields.
Json enemyCommander(Json more = Json::object());
Json outlanderCommander(Json more = Json::object());
Json commanderOf(const std::string& type, Json more = Json::object());

enemyMastermind& enemyOf(Battle& b);
outlanderMastermind& outlanderOf(Battle& b);

// The wave announcers in their smallest form: a siren with a sound source and a drawn body,
// and a circle that is only its component.
TemplateRef testSiren();
TemplateRef testCircle();

// How many lines the log holds that start with `prefix`.
int linesStartingWith(Battle& b, const std::string& prefix);
// The log lines written since line `from`.
std::vector<std::string> linesSince(Battle& b, std::size_t from);

} // namespace tf::test
