#include "platform/render/RenderModule.h"

#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/window/DeviceInput.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/MeshAssets.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ModelAsset.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "platform/render/SceneLighting.h"
#include "platform/window/Window.h"
#include "platform/scene/Assets.h"
#include "platform/scene/TypeRegistry.h"

namespace tf {

void registerRenderTypes() {
    TypeRegistry& registry = TypeRegistry::instance();
    registry.addComponent<MeshRenderer>("MeshRenderer");
    registry.addComponent<SkinnedMeshRenderer>("SkinnedMeshRenderer");
    registry.addComponent<Light>("Light");
    registry.addComponent<LineRenderer>("LineRenderer");
    registry.addComponent<SceneLighting>("SceneLighting");
}

void addRenderServices(Runtime& runtime) {
    Assets& assets = runtime.service<Assets>();
    addMeshKind(assets);
    addMaterialKind(assets);
    addModelKind(assets);
    runtime.addService(std::make_unique<RenderSettings>());
    if (runtime.options().headless) return;

    const Runtime::Options& options = runtime.options();
    Window& window = runtime.addService(
        std::make_unique<Window>(runtime, Window::Options{{options.screenWidth, options.screenHeight}, false}));
    runtime.service<Input>().addSource(std::make_unique<DeviceInput>(window));
    runtime.addService(std::make_unique<Renderer>(runtime, window.surface()));
}

} // namespace tf
