// A headless runtime for tests, with helpers to load scenes and step frames.
#pragma once

#include "platform/core/Runtime.h"
#include "platform/scene/Json.h"

#include <filesystem>
#include <memory>
#include <string>

namespace tf::test {

// A fresh, empty folder under the system's temp folder, removed with the object.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// A quiet headless runtime with an in-memory store and the services its test target links:
// the whole game's (FullBoot.cpp), or only the simulated world's (WorldBoot.cpp).
std::unique_ptr<Runtime> bootTestRuntime(const Runtime::Options& options);

// A headless runtime with an in-memory store, seed 0 and 1/60 s frames, over the real assets
// folder (or another one), plus helpers to load inline scenes and step frames.
class TestRuntime {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    explicit TestRuntime(std::string assetsDir = TWOFRONTS_ASSETS_DIR, std::uint64_t seed = 0);

    Runtime& rt() { return *runtime_; }
    Runtime* operator->() { return runtime_.get(); }

    // Writes the JSON to a scene file in a scratch folder and loads it at once.
    void loadInline(const Json& scene, const std::string& name = "inline");
    std::string writeScene(const Json& scene, const std::string& name);
    void frames(int count, float frameTime = kFrame);
    Entity& entity(const std::string& name);

private:
    // First, so that it outlives the runtime reading the scenes written into it.
    ScratchDir scratch_;
    std::unique_ptr<Runtime> runtime_;
};

} // namespace tf::test
