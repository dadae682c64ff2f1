// A frame with a canvas of buttons (rounded panel, label, hover tint): 0 buttons is the
// baseline, then 100 and 400. Half the labels change every frame to include relayout.
// Then a frame with world-space health bars over marching units, 0 as the baseline, then 100
// and 500: every bar's value changes each frame and its triangles are made as the renderer
// would ask for them ("batches" must stay at 1).
#include "BenchRuntime.h"

#include "platform/core/Entity.h"
#include "platform/input/Input.h"
#include "platform/render/WorldSprites.h"
#include "platform/scene/Json.h"
#include "platform/ui/widgets/UiSlider.h"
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

std::string writeHealthBarScene(int units) {
    const Json stretch = {{"type", "UiRect"}, {"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}};
    Json entities = Json::array({{{"name", "Eye"},
                                  {"transform", {{"position", {0, 30, -40}}, {"rotation", {35, 0, 0}}}},
                                  {"components", Json::array({{{"type", "Camera"}}})}}});
    for (int i = 0; i < units; ++i) {
        const std::string name = "u" + std::to_string(i);
        const Json fill = {{"name", "Fill"}, {"components", Json::array({stretch, {{"type", "UiImage"}, {"color", "#3D7BD9"}}})}};
        const Json back = {{"name", "Back"}, {"components", Json::array({stretch, {{"type", "UiImage"}, {"color", "#1E2228"}}})}};
        const Json bar = {{"name", "Healthbar"},
                          {"components", Json::array({stretch, {{"type", "UiSlider"}, {"maxValue", 100}, {"value", 100},
                                                                {"fillRect", name + "/Health/Healthbar/Fill"}}})},
                          {"children", Json::array({back, fill})}};
        const Json health = {{"name", "Health"},
                             {"transform", {{"position", {0, 2, 0}}, {"scale", {0.01, 0.01, 0.01}}}},
                             {"components", Json::array({{{"type", "Canvas"}, {"renderMode", "worldSpace"}, {"faceCamera", true}},
                                                         {{"type", "UiRect"}, {"sizeDelta", {100, 12}}}})},
                             {"children", Json::array({bar})}};
        entities.push_back({{"name", name},
                            {"transform", {{"position", {(i % 25) * 2 - 25, 0, (i / 25) * 2}}}},
                            {"children", Json::array({health})}});
    }
    const auto path = std::filesystem::temp_directory_path() / ("twofronts-bench-bars-" + std::to_string(units) + ".json");
    std::ofstream(path) << Json{{"entities", entities}}.dump();
    return path.string();
}

void frameWithWorldHealthBars(benchmark::State& state) {
    const auto units = static_cast<int>(state.range(0));
    const std::string path = writeHealthBarScene(units);
    auto runtime = emptyRuntime();
    runtime->scenes().loadNow(path, true);
    std::vector<UiSlider*> bars = runtime->scene().findObjectsOfType<UiSlider>();
    std::vector<Entity*> marchers;
    for (UiSlider* bar : bars) marchers.push_back(bar->entity().parent()->parent());
    const WorldSprites& sprites = runtime->service<WorldSprites>();
    long long frame = 0;
    std::size_t batches = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < bars.size(); ++i) {
            bars[i]->value = static_cast<float>((frame + static_cast<long long>(i)) % 100);
            marchers[i]->transform().translate({0.0f, 0.0f, 0.01f});
        }
        runtime->runFrame(1.0f / 60.0f);
        batches = sprites.batches().size();
        benchmark::DoNotOptimize(batches);
        ++frame;
    }
    state.counters["units"] = units;
    state.counters["batches"] = static_cast<double>(batches);
    std::filesystem::remove(path);
}
BENCHMARK(frameWithWorldHealthBars)->Arg(0)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tf::bench
