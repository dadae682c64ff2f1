// Frame cost of many animated skinned units of four models, drawn at 1280x720 in a real window
// (software GL under Xvfb on machines without a GPU). Run by hand with a display:
//   scripts/with-display.sh build/bench/render_skinned
// "drawCalls" must stay flat as the unit count grows; the 0-unit run is the baseline.
#include "app/Boot.h"
#include "platform/anim/Animation.h"
#include "platform/anim/ClipCycle.h"
#include "platform/core/Entity.h"
#include "platform/core/EntityBatch.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Assets.h"
#include "platform/scene/ModelSource.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>

namespace {

using namespace tf;

void buildScene(Runtime& rt, int count) {
    Assets& assets = rt.service<Assets>();
    Entity& camera = rt.scene().createEntity("camera");
    camera.transform().setPosition({0.0f, 40.0f, -45.0f});
    camera.transform().setLocalEulerAngles({42.0f, 0.0f, 0.0f});
    camera.addComponent<Camera>().fieldOfView = 50.0f;
    Entity& sun = rt.scene().createEntity("sun");
    sun.transform().setLocalEulerAngles({50.0f, -30.0f, 0.0f});
    sun.addComponent<Light>().shadows = true;
    Entity& ground = rt.scene().createEntity("ground");
    ground.transform().setLocalScale({8.0f, 1.0f, 8.0f});
    auto& groundRenderer = ground.addComponent<MeshRenderer>();
    groundRenderer.mesh = {"plane", assets.load<MeshData>("plane")};
    groundRenderer.setSharedMaterial({"materials/grass.json", assets.load<Material>("materials/grass.json")});

    const std::array models{"models/knight_blue.glb", "models/archer_red.glb", "models/heavy_blue.glb", "models/fast_red.glb"};
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    const float spacing = 60.0f / static_cast<float>(side > 0 ? side : 1);
    EntityBatch batch(rt);
    for (int i = 0; i < count; ++i) {
        const char* path = models[static_cast<std::size_t>(i) % models.size()];
        Entity& unit = assets.load<ModelSource>(path)->buildInto(batch, nullptr);
        unit.transform().setPosition({(static_cast<float>(i % side) - side * 0.5f) * spacing, 0.0f,
                                      (static_cast<float>(i / side) - side * 0.5f) * spacing});
        auto& cycle = unit.addComponent<ClipCycle>();
        cycle.clips = {"Running", "Attacking"};
        cycle.offset = static_cast<float>(i % 17) * 0.29f; // out of step, some always mid-fade
    }
    rt.scene().adopt(std::move(batch));
}

void SkinnedUnits(benchmark::State& state) {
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
    for (int warm = 0; warm < 5; ++warm) rt->runFrame(1.0f / 60.0f);

    for (auto _ : state) rt->runFrame(1.0f / 60.0f);

    const RenderStats& stats = rt->service<Renderer>().lastFrame();
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["instances"] = stats.instances;
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(SkinnedUnits)->Arg(0)->Arg(250)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond)->UseRealTime();
