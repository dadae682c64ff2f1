// A frame with a canvas of buttons (rounded panel, label, hover tint): 0 buttons is the
// baseline, then 100 and 400. Half the labels change every frame to include relayout.
#include "BenchRuntime.h"

#include "platform/input/Input.h"
#include "platform/scene/Json.h"
#include "platform/ui/widgets/UiText.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

namespace tf::bench {
namespace {

// Lays the buttons out 20 to a row, 62 units apart across and 34 between rows; at 60 by 32 each
// they leave gaps of 2. Button 45 is column 5 of row 2, at (310, 68). With 0 buttons the canvas
// has an empty child list, which leaves the cost of the bare frame.
std::string writeScene(int buttons) {
    Json children = Json::array();
    for (int i = 0; i < buttons; ++i) {
        const Json rect = {{"type", "UiRect"},          {"anchorMin", {0, 0}}, {"anchorMax", {0, 0}},
                           {"pivot", {0, 0}},            {"anchoredPosition", {(i % 20) * 62, (i / 20) * 34}},
                           {"sizeDelta", {60, 32}}};
        // Anchors from 0 to 1 with a zero sizeDelta stretch the label over its whole button, so
        // its size follows the panel's.
        const Json label = {{"name", "Label"},
                            {"components", Json::array({{{"type", "UiRect"}, {"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}},
                                                        {{"type", "UiText"}, {"text", "Item " + std::to_string(i)}, {"fontSize", 14}, {"alignment", "middleCenter"}}})}};
        children.push_back({{"name", "b" + std::to_string(i)},
                            {"components", Json::array({rect, {{"type", "UiImage"}, {"color", "#3D7BD9"}, {"cornerRadius", 8}}, {{"type", "UiButton"}}})},
                            {"children", Json::array({label})}});
    }
    const Json scene = {{"entities", Json::array({{{"name", "Canvas"}, {"components", Json::array({{{"type", "Canvas"}}})}, {"children", children}}})}};
    const auto path = std::filesystem::temp_directory_path() / ("twofronts-bench-ui-" + std::to_string(buttons) + ".json");
    std::ofstream(path) << scene.dump();
    return path.string();
}

void frameWithButtons(benchmark::State& state) {
    const auto buttons = static_cast<int>(state.range(0));
    const std::string path = writeScene(buttons);
    auto runtime = emptyRuntime();
    runtime->scenes().loadNow(path, true);
    // Set once and never moved, so the pointer's position is the same in each measured frame.
    runtime->service<Input>().moveMouse({100, 50});
    // Gathered once, after the load. The pointers hold through the loop because nothing there
    // reloads the scene or destroys a label.
    std::vector<UiText*> labels = runtime->scene().findObjectsOfType<UiText>();
    long long frame = 0;
    for (auto _ : state) {
        // The step of two picks every other label, 200 of 400. The number differs from one frame
        // to the next, also when it wraps from 99 to 0, so the text really changes, while the
        // modulus keeps it to one or two digits however long the run.
        for (std::size_t i = 0; i < labels.size(); i += 2) labels[i]->text = "Item " + std::to_string(frame % 100);
        runtime->runFrame(1.0f / 60.0f);
        ++frame;
    }
    state.counters["buttons"] = buttons;
    std::filesystem::remove(path);
}
BENCHMARK(frameWithButtons)->Arg(0)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tf::bench
