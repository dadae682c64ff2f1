// A headless runtime for tests, with helpers to load scenes and step frames.
#include "support/TestRuntime.h"

#include "support/TestComponents.h"

#include <atomic>
#include <fstream>
#include <stdexcept>
#include <unistd.h>

namespace tf::test {

namespace {
// The process id keeps parallel test programs apart; the counter separates objects within one.
std::filesystem::path uniqueTempPath() {
    static std::atomic<int> counter{0};
    return std::filesystem::temp_directory_path() /
           ("twofronts-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
}
} // namespace

ScratchDir::ScratchDir() : path_(uniqueTempPath()) { std::filesystem::create_directories(path_); }

ScratchDir::~ScratchDir() {
    std::error_code ignored;
    // The error_code form reports failure without throwing, which a destructor must not do.
    std::filesystem::remove_all(path_, ignored);
}

TestRuntime::TestRuntime(std::string assetsDir, std::uint64_t seed) {
    registerTestTypes();
    Runtime::Options options;
    options.seed = seed;
    options.assetsDir = std::move(assetsDir);
    runtime_ = bootTestRuntime(options);
}

std::string TestRuntime::writeScene(const Json& scene, const std::string& name) {
    const std::filesystem::path file = scratch_.path() / (name + ".json");
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is loaded.
    std::ofstream(file) << scene.dump(2);
    return file.string();
}

void TestRuntime::loadInline(const Json& scene, const std::string& name) {
    runtime_->scenes().loadNow(writeScene(scene, name), true);
}

void TestRuntime::frames(int count, float frameTime) {
    for (int i = 0; i < count; ++i) runtime_->runFrame(frameTime);
}

// With equal names the first in the scene's order wins; an unknown name throws, so callers need no
// null check.
Entity& TestRuntime::entity(const std::string& name) {
    for (Entity* e : runtime_->scene().entities())
        if (e->name() == name) return *e;
    throw std::runtime_error("no entity named " + name);
}

} // namespace tf::test
