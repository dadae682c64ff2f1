// The runtime and scratch files the fuzz targets share.
#include "FuzzRuntime.h"

#include "platform/input/Input.h"
#include "platform/scene/Assets.h"
#include "platform/scene/SceneFiles.h"
#include "platform/scene/Template.h"
#include "support/TestComponents.h"

#include <fstream>
#include <unistd.h>

namespace tf::fuzz {

const std::filesystem::path& scratch() {
    static const std::filesystem::path dir = [] {
        // Memory-backed where there is such a folder: the store syncs every write.
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        std::filesystem::path made = base / ("twofronts-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(made);
        // The templates the test scenes name, where the scratch assets folder has them.
        std::filesystem::copy(TWOFRONTS_FIXTURE_ASSETS "/templates", made / "templates",
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        return made;
    }();
    return dir;
}

std::string writeScratch(const std::string& name, std::string_view bytes) {
    const std::filesystem::path file = scratch() / name;
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file.string();
}

std::unique_ptr<Runtime> makeRuntime() {
    test::registerTestTypes();
    Runtime::Options options;
    options.headless = true;
    options.assetsDir = scratch().string();
    auto runtime = std::make_unique<Runtime>(options);
    runtime->log().setQuiet(true);
    addTemplateKind(runtime->addService(std::make_unique<Assets>(*runtime, options.assetsDir)));
    runtime->scenes().setSource(std::make_unique<SceneFiles>(*runtime));
    runtime->addService(std::make_unique<Input>(runtime->time()));
    return runtime;
}

} // namespace tf::fuzz
