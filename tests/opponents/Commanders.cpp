// Boards and scripted rule draws for the commander tests.
#include "opponents/Commanders.h"

#include "opponents/enemyMastermind.h"
#include "opponents/outlanderMastermind.h"

#include <gtest/gtest.h>

namespace tf::test {

ScriptedDraws& ScriptedDraws::real(float value) {
    state_->reals.push_back(value);
    return *this;
}

ScriptedDraws& ScriptedDraws::integer(int value) {
    state_->integers.push_back(value);
    return *this;
}

RuleDraws ScriptedDraws::draws() const {
    RuleDraws draws;
    // The state is captured by shared pointer, so copies of the draws drain the same queues and
    // remain usable after the ScriptedDraws is gone.
    draws.real = [state = state_](float min, float max) {
        // Recorded before the queue is checked, so an unscripted draw shows in realRanges too.
        state->realRanges.emplace_back(min, max);
        if (state->reals.empty()) {
            ADD_FAILURE() << "an unscripted real draw in [" << min << ", " << max << "]";
            // The failure above does not stop the test, so a value in range is returned and the
            // turn goes on.
            return min;
        }
        const float value = state->reals.front();
        state->reals.pop_front();
        EXPECT_TRUE(value >= min && value <= max) << value << " scripted for a draw in [" << min << ", " << max << "]";
        return value;
    };
    draws.integer = [state = state_](int min, int max) {
        if (state->integers.empty()) {
            ADD_FAILURE() << "an unscripted integer draw in [" << min << ", " << max << ")";
            return min;
        }
        const int value = state->integers.front();
        state->integers.pop_front();
        // The upper end is excluded, unlike for reals: for a range of 0 to 4, 3 passes and 4
        // fails.
        EXPECT_TRUE(value >= min && value < max) << value << " scripted for a draw in [" << min << ", " << max << ")";
        return value;
    };
    return draws;
}

Json commanderOf(const std::string& type, Json more) {
    Json component = {{"type", type}, {"troops", "templates/convoy.json"}};
    // Set before `more` is merged in, so a test can still override it with false.
    if (type == "outlanderMastermind") component["outlanderIsInTheScene"] = true;
    if (!more.is_null()) component.update(more);
    return {{"name", type == "enemyMastermind" ? "Enemy" : "Outlanders"},
            {"transform", {{"position", {0, 0, 9}}}},
            {"components", Json::array({component})}};
}

Json enemyCommander(Json more) { return commanderOf("enemyMastermind", std::move(more)); }
Json outlanderCommander(Json more) { return commanderOf("outlanderMastermind", std::move(more)); }

// The board must already hold the commander, because the lookup is dereferenced at once.
enemyMastermind& enemyOf(Battle& b) { return *b.t.entity("Enemy").getComponent<enemyMastermind>(); }
outlanderMastermind& outlanderOf(Battle& b) { return *b.t.entity("Outlanders").getComponent<outlanderMastermind>(); }

TemplateRef testSiren() {
    return inlineTemplate("siren.json", Json::parse(R"({"name": "Siren", "components": [
        {"type": "AudioSource", "playOnAwake": false},
        {"type": "MeshRenderer", "mesh": "quad"},
        {"type": "sirenPlaneManager", "sirenSfx": "sounds/plane.wav"}]})"));
}

TemplateRef testCircle() {
    return inlineTemplate("circle.json", Json::parse(R"({"name": "Circle", "transform": {"scale": [1, 0.5, 1]},
        "components": [{"type": "waveCircleManager"}]})"));
}

// Searches the whole log, so lines from earlier turns count as well.
int linesStartingWith(Battle& b, const std::string& prefix) {
    int count = 0;
    for (const Log::Line& line : b.rt().log().lines())
        if (line.text.starts_with(prefix)) ++count;
    return count;
}

// `from` is a line count taken earlier; if nothing was written since, the result is empty.
std::vector<std::string> linesSince(Battle& b, std::size_t from) {
    std::vector<std::string> texts;
    const auto& lines = b.rt().log().lines();
    for (std::size_t i = from; i < lines.size(); ++i) texts.push_back(lines[i].text);
    return texts;
}

} // namespace tf::test
