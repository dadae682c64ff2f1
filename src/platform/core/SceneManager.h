// Loads scenes by name, now or at the end of the frame, and remembers the current one.
#pragma once

#include "platform/core/EntityBatch.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace tf {

class Runtime;

// A scene or template that cannot be read: the message names the file and the JSON path.
class LoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One scene being built off-stage; advance() does a bounded amount of work so that a background
// load can spread over frames. Throws LoadError.
class SceneBuild {
public:
    virtual ~SceneBuild() = default;
    virtual bool advance(std::size_t entityBudget) = 0; // true when finished
    virtual float progress() const = 0;
    virtual EntityBatch take() = 0;
};

// Where scenes come from: names map to files under the assets folder.
class SceneSource {
public:
    virtual ~SceneSource() = default;
    virtual std::unique_ptr<SceneBuild> begin(const std::string& path) = 0;
    virtual std::string pathOfScene(const std::string& name) const = 0;
};

// What a background load reports while it runs.
class LoadProgress {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool failed() const { return failed_; }

private:
    friend class SceneManager;
    float progress_ = 0.0f;
    bool done_ = false;
    bool failed_ = false;
};

class SceneManager {
public:
    explicit SceneManager(Runtime& runtime) : runtime_(runtime) {}

    void setSource(std::unique_ptr<SceneSource> source) { source_ = std::move(source); }

    // Loads at the end of this frame; a scene that fails to load leaves the current one.
    void loadScene(const std::string& name);
    void loadSceneFile(const std::string& path);
    void reloadScene();
    // Builds over the coming frames, then swaps in at the end of a frame.
    std::shared_ptr<const LoadProgress> loadSceneAsync(const std::string& name);

    // Loads at once (used at boot); throws LoadError.
    void loadNow(const std::string& nameOrFile, bool isFile);

    const std::string& currentScene() const { return current_; }
    void requestExit() { exitRequested_ = true; }
    bool exitRequested() const { return exitRequested_; }

    // Run by the runtime at the end of every frame.
    void endOfFrame();

private:
    struct Request {
        std::string name;
        std::string path;
    };
    Request requestFor(const std::string& nameOrFile, bool isFile) const;
    void swapIn(const Request& request, EntityBatch batch);
    void failAsync(const std::string& message);

    Runtime& runtime_;
    std::unique_ptr<SceneSource> source_;
    std::string current_;
    std::string currentPath_;
    std::optional<Request> pending_;
    std::optional<Request> asyncRequest_;
    std::unique_ptr<SceneBuild> asyncBuild_;
    std::shared_ptr<LoadProgress> asyncProgress_;
    bool exitRequested_ = false;
};

} // namespace tf
