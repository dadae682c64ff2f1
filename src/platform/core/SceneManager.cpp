// Loads scenes by name, now or at the end of the frame, and remembers the current one.
#include "platform/core/SceneManager.h"

#include "platform/core/Runtime.h"

#include <filesystem>

namespace tf {

namespace {
// Entities built per frame by a background load: small enough to keep frames smooth.
constexpr std::size_t kAsyncBudget = 256;
constexpr std::size_t kUnbounded = static_cast<std::size_t>(-1);
} // namespace

// A file request takes its name from the path's stem: "levels/cave.json" gives "cave".
SceneManager::Request SceneManager::requestFor(const std::string& nameOrFile, bool isFile) const {
    if (!source_) throw LoadError("no scene source is set up");
    if (isFile) return {std::filesystem::path(nameOrFile).stem().string(), nameOrFile};
    return {nameOrFile, source_->pathOfScene(nameOrFile)};
}

void SceneManager::loadScene(const std::string& name) {
    try {
        // If requestFor() throws, nothing is assigned and an earlier pending request stands;
        // otherwise the latest request wins.
        pending_ = requestFor(name, false);
    } catch (const LoadError& e) {
        runtime_.log().error(e.what());
    }
}

void SceneManager::loadSceneFile(const std::string& path) {
    try {
        pending_ = requestFor(path, true);
    } catch (const LoadError& e) {
        runtime_.log().error(e.what());
    }
}

void SceneManager::reloadScene() {
    if (!currentPath_.empty()) pending_ = Request{current_, currentPath_};
}

std::shared_ptr<const LoadProgress> SceneManager::loadSceneAsync(const std::string& name) {
    asyncProgress_ = std::make_shared<LoadProgress>();
    try {
        asyncRequest_ = requestFor(name, false);
        asyncBuild_ = source_->begin(asyncRequest_->path);
    } catch (const LoadError& e) {
        failAsync(e.what());
    }
    return asyncProgress_;
}

// Dropping the build and request stops endOfFrame() from advancing a failed load again.
void SceneManager::failAsync(const std::string& message) {
    runtime_.log().error(message);
    asyncProgress_->failed_ = true;
    asyncProgress_->done_ = true;
    asyncBuild_.reset();
    asyncRequest_.reset();
}

void SceneManager::loadNow(const std::string& nameOrFile, bool isFile) {
    const Request request = requestFor(nameOrFile, isFile);
    std::unique_ptr<SceneBuild> build = source_->begin(request.path);
    build->advance(kUnbounded);
    swapIn(request, build->take());
}

void SceneManager::endOfFrame() {
    if (pending_) {
        const Request request = *pending_;
        // Cleared before loading, so a failed load is not retried every frame and a request made
        // by an onCreate hook during the swap survives to the next frame.
        pending_.reset();
        try {
            std::unique_ptr<SceneBuild> build = source_->begin(request.path);
            build->advance(kUnbounded);
            swapIn(request, build->take());
        } catch (const LoadError& e) {
            runtime_.log().error(e.what()); // the old scene stays
        }
        // A background build gets no budget this frame and resumes on the next.
        return;
    }
    if (!asyncBuild_) return;
    try {
        const bool finished = asyncBuild_->advance(kAsyncBudget);
        asyncProgress_->progress_ = asyncBuild_->progress();
        if (!finished) return;
        EntityBatch batch = asyncBuild_->take();
        const Request request = *asyncRequest_;
        // Locals carry this load through the swap, since onCreate hooks may start another
        // background load that refills the members.
        std::shared_ptr<LoadProgress> progress = asyncProgress_;
        asyncBuild_.reset();
        asyncRequest_.reset();
        swapIn(request, std::move(batch));
        progress->progress_ = 1.0f;
        progress->done_ = true;
    } catch (const LoadError& e) {
        failAsync(e.what());
    }
}

void SceneManager::swapIn(const Request& request, EntityBatch batch) {
    runtime_.scene().clearForLoad();
    current_ = request.name;
    currentPath_ = request.path;
    runtime_.time().startScene();
    runtime_.scene().adopt(std::move(batch));
    runtime_.sceneLoaded();
}

} // namespace tf
