// Frame cost of many entities that share one mesh and one material, drawn in a real window
// (software GL under Xvfb on machines without a GPU). Run by hand with a display:
//   DISPLAY=:77 build/bench/render_instanced
// "drawCalls" must stay flat as the entity count grows; the 0-entity run is the baseline. The
// same crowd again with a world-space health bar over every unit: what the bars add to a frame.
#include "app/Boot.h"
#include "platform/core/Entity.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Assets.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/widgets/UiImage.h"
#include "platform/ui/widgets/UiSlider.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

using namespace tf;

// Turns a little every frame, as marching units do, so world matrices are rebuilt each frame.
class Spinner : public Component {
public:
    void onUpdate() override { transform().rotate({0.0f, 1.0f, 0.0f}, 90.0f * runtime().time().deltaTime()); }
};

void buildScene(Runtime& rt, int count) {
    Assets& assets = rt.service<Assets>();
    Entity& camera = rt.scene().createEntity("camera");
    camera.transform().setPosition({0.0f, 40.0f, -45.0f});
    camera.transform().setLocalEulerAngles({42.0f, 0.0f, 0.0f});
    camera.addComponent<Camera>().fieldOfView = 50.0f;
    Entity& sun = rt.scene().createEntity("sun");
    sun.transform().setLocalEulerAngles({50.0f, -30.0f, 0.0f});
    sun.addComponent<Light>().shadows = true;

    const auto place = [&](Entity& e, const char* mesh, const char* material) {
        auto& r = e.addComponent<MeshRenderer>();
        r.mesh = {mesh, assets.load<MeshData>(mesh)};
        r.setSharedMaterial({material, assets.load<Material>(material)});
    };
    Entity& ground = rt.scene().createEntity("ground");
    ground.transform().setLocalScale({8.0f, 1.0f, 8.0f});
    place(ground, "plane", "materials/grass.json");

    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    const float spacing = 60.0f / static_cast<float>(side > 0 ? side : 1);
    for (int i = 0; i < count; ++i) {
        Entity& unit = rt.scene().createEntity("unit");
        unit.transform().setPosition({(static_cast<float>(i % side) - side * 0.5f) * spacing, 0.5f,
                                      (static_cast<float>(i / side) - side * 0.5f) * spacing});
        unit.transform().setLocalScale(glm::vec3(spacing * 0.5f));
        place(unit, "cube", i % 2 ? "materials/player.json" : "materials/enemy.json");
        unit.addComponent<Spinner>();
    }
}

// A bar a metre wide over the unit, facing the camera: a dark back and a blue fill at the lives.
void addHealthBar(Runtime& rt, Entity& unit, float lives) {
    Entity& health = rt.scene().createEntity("Health", &unit);
    health.transform().setLocalPosition({0.0f, 1.2f, 0.0f});
    health.transform().setLocalScale(glm::vec3(0.01f) / unit.transform().localScale());
    auto& canvas = health.addComponent<Canvas>();
    canvas.renderMode = CanvasRenderMode::worldSpace;
    canvas.faceCamera = true;
    health.addComponent<UiRect>().sizeDelta = {100.0f, 12.0f};
    const auto stretched = [&](const char* name, Entity& parent) -> Entity& {
        Entity& e = rt.scene().createEntity(name, &parent);
        auto& rect = e.addComponent<UiRect>();
        rect.anchorMin = {0.0f, 0.0f};
        rect.anchorMax = {1.0f, 1.0f};
        rect.sizeDelta = {0.0f, 0.0f};
        return e;
    };
    Entity& bar = stretched("Healthbar", health);
    stretched("Back", bar).addComponent<UiImage>().color = {0.12f, 0.13f, 0.16f, 1.0f};
    Entity& fill = stretched("Fill", bar);
    fill.addComponent<UiImage>().color = {0.24f, 0.48f, 0.85f, 1.0f};
    auto& slider = bar.addComponent<UiSlider>();
    slider.maxValue = 100.0f;
    slider.value = lives;
    slider.fillRect = fill.handle();
}

void InstancedEntities(benchmark::State& state) {
    BootOptions options;
    options.runtime.headless = false;
    options.runtime.assetsDir = TWOFRONTS_ASSETS_DIR;
    options.quiet = true;
    std::unique_ptr<Runtime> rt;
    try {
        rt = bootRuntime(options);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    rt->service<RenderSettings>().setVSyncCount(0); // measure the work, not the display's pace
    buildScene(*rt, static_cast<int>(state.range(0)));
    if (state.range(1))
        for (Entity* unit : rt->scene().findAll("unit")) addHealthBar(*rt, *unit, static_cast<float>(unit->id() % 100));
    for (int warm = 0; warm < 5; ++warm) rt->runFrame(1.0f / 60.0f);

    for (auto _ : state) rt->runFrame(1.0f / 60.0f);

    const RenderStats& stats = rt->service<Renderer>().lastFrame();
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["instances"] = stats.instances;
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(InstancedEntities)
    ->ArgsProduct({{0, 500, 2000, 8000}, {0}})
    ->Args({500, 1})
    ->ArgNames({"entities", "healthBars"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
