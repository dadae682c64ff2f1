// Test runtimes of the simulated world alone: scene files, input, physics and navigation, with
// no window, renderer or sound, so the world's tests link without SDL or GL.
#include "support/TestRuntime.h"

#include "platform/input/Input.h"
#include "platform/nav/NavTypes.h"
#include "platform/nav/Navigation.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/scene/Assets.h"
#include "platform/scene/SceneFiles.h"
#include "platform/scene/Template.h"

#include <mutex>

namespace tf::test {

std::unique_ptr<Runtime> bootTestRuntime(const Runtime::Options& options) {
    static std::once_flag once;
    std::call_once(once, [] {
        registerPhysicsTypes();
        registerNavTypes();
    });
    auto runtime = std::make_unique<Runtime>(options);
    runtime->log().setQuiet(true);
    addTemplateKind(runtime->addService(std::make_unique<Assets>(*runtime, options.assetsDir)));
    runtime->scenes().setSource(std::make_unique<SceneFiles>(*runtime));
    runtime->addService(std::make_unique<Input>(runtime->time()));
    runtime->addService(std::make_unique<Physics>(*runtime));
    runtime->addService(std::make_unique<Navigation>(*runtime));
    return runtime;
}

} // namespace tf::test
