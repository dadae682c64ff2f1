// Boots a runtime with every platform service wired up, and registers every reflected type.
#include "app/Boot.h"

#include "battlefield/BattlefieldTypes.h"
#include "castle/CastleTypes.h"
#include "frontend/FrontendTypes.h"
#include "frontend/SceneStart.h"
#include "opponents/OpponentsTypes.h"
#include "platform/ads/NoAdvertising.h"
#include "platform/anim/AnimModule.h"
#include "platform/anim/AnimTypes.h"
#include "platform/audio/AudioSetup.h"
#include "platform/audio/AudioTypes.h"
#include "platform/core/Application.h"
#include "platform/input/Input.h"
#include "platform/nav/NavTypes.h"
#include "platform/nav/Navigation.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/render/Camera.h"
#include "platform/render/Image.h"
#include "platform/render/Overlay.h"
#include "platform/render/RenderModule.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/WorldSprites.h"
#include "platform/render/particles/ParticleSprites.h"
#include "platform/scene/Assets.h"
#include "platform/scene/SceneFiles.h"
#include "platform/scene/Template.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/text3d/WorldText.h"
#include "platform/window/Window.h"
#include "platform/window/WindowApplication.h"

#include <mutex>

namespace tf {

void registerAllTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        // Each module registers its reflected types, platform first, then the games in order.
        registerPhysicsTypes();
        registerNavTypes();
        registerAnimTypes();
        registerAudioTypes();
        registerRenderTypes();
        registerUiTypes();
        registerBattlefieldTypes();
        registerFrontendTypes();
        registerOpponentsTypes();
        registerCastleTypes();
        // The state dump lists the shared values in this order, which dumps have always had;
        // the front end's music and loading veil came after the opponents'.
        TypeRegistry::instance().orderShared({"sceneGraph", "globalTouchManager", "InputManager", "gameManager",
                                              "winPlane", "hudManagaer", "enemyMastermind", "endlessManager",
                                              "musicPlayerAlwaysAlive", "nowLoading"});
    });
}

std::unique_ptr<Runtime> bootRuntime(const BootOptions& options) {
    registerAllTypes();
    auto runtime = std::make_unique<Runtime>(options.runtime);
    runtime->log().setQuiet(options.quiet);
    Assets& assets = runtime->addService(std::make_unique<Assets>(*runtime, options.runtime.assetsDir));
    addTemplateKind(assets);
    addImageKind(assets);
    runtime->scenes().setSource(std::make_unique<SceneFiles>(*runtime));
    runtime->addService(std::make_unique<Input>(runtime->time()));
    addCameraSupport(*runtime);
    runtime->addService(std::make_unique<Overlay>());
    addRenderServices(*runtime);
    if (runtime->findService<Window>())
        runtime->addService<Application>(std::make_unique<WindowApplication>(runtime->log()));
    else
        runtime->addService(std::make_unique<Application>(runtime->log()));
    runtime->addService(std::make_unique<WorldSprites>());
    addAudio(*runtime);
    addUserInterface(*runtime);
    runtime->addService(std::make_unique<Physics>(*runtime));
    runtime->addService(std::make_unique<Navigation>(*runtime));
    addAnimation(*runtime);
    runtime->addService(std::make_unique<WorldText>(*runtime));
    runtime->addService(std::make_unique<ParticleSprites>(*runtime));
    // Further platform services join here, in frame-hook order.
    runtime->addService<Advertising>(std::make_unique<NoAdvertising>());
    runtime->addService<SettingsStore>(openSettingsStore(options.storePath, runtime->log()));
    // The games' own, after the platform's.
    runtime->addService(std::make_unique<SceneStart>(*runtime));
    return runtime;
}

} // namespace tf
