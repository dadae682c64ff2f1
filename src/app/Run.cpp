// Boots a runtime for the command line, runs it and writes the dumps; returns the exit code.
#include "app/Run.h"

#include "app/Boot.h"
#include "app/StateDump.h"
#include "castle/CastleAutoplayer.h"
#include "opponents/Autoplayer.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/window/GraphicsError.h"
#include "platform/render/PngFile.h"
#include "platform/render/Renderer.h"
#include "platform/window/Window.h"
#include "platform/store/StorePath.h"

#include <chrono>
#include <iostream>
#include <map>
#include <utility>

namespace tf {

namespace {

constexpr const char* kStartScene = "title";

// The one line a failed run leaves on stderr.
int failRun(const std::string& reason) {
    std::cerr << "twofronts: " << Log::printable(reason) << '\n';
    return 1;
}

// Frame times: fixed for headless runs, so they repeat exactly; measured on a steady clock
// for windowed ones (the runtime caps long frames).
class FrameClock {
public:
    explicit FrameClock(const CommandLine& cl) : fixed_(cl.headless), frameTime_(cl.frameTime) {}

    float next() {
        if (fixed_) return frameTime_;
        // The clock is read and stored on the first call too, so the second frame is measured from
        // the first and not from construction.
        const auto now = std::chrono::steady_clock::now();
        const std::chrono::duration<float> elapsed = now - last_;
        last_ = now;
        const bool first = std::exchange(first_, false);
        // The time since construction says nothing about a frame, so the first one gets the
        // nominal frame time.
        return first ? frameTime_ : elapsed.count();
    }

private:
    bool fixed_;
    float frameTime_;
    bool first_ = true;
    std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
};

// Whether the run has used up its --frames or --seconds. Headless seconds are counted in
// frames of the fixed frame time; windowed ones on the real clock.
bool limitReached(const CommandLine& cl, const Runtime& runtime) {
    // A frame count applies in both modes, and seconds become frames only when headless: 2 seconds
    // at the default frame time end the run at frame 120. With neither option there is no limit.
    if (cl.headless || cl.frames) {
        const std::optional<long long> limit = cl.frameLimit();
        return limit && runtime.time().frameCount() >= *limit;
    }
    return cl.seconds && runtime.time().realTime() >= *cl.seconds;
}

// A frame the run never draws or never reaches cannot be dumped or shot: refused, not skipped.
std::optional<std::string> unreachableFrame(const CommandLine& cl) {
    for (const FrameFile& f : cl.screenshotsAt)
        if (f.frame == 0) return "--screenshot-at 0: nothing is drawn before frame 1";
    const std::optional<long long> limit = cl.frameLimit();
    if (!limit || !(cl.headless || cl.frames)) return std::nullopt;
    for (const auto* files : {&cl.dumpsAt, &cl.screenshotsAt})
        for (const FrameFile& f : *files)
            if (f.frame > *limit)
                return "frame " + std::to_string(f.frame) + " comes after the last frame of the run, " + std::to_string(*limit);
    return std::nullopt;
}

} // namespace

int run(const CommandLine& cl) {
    if (cl.headless && !cl.screenshotsAt.empty()) return failRun("--screenshot-at needs a window");
    if (const std::optional<std::string> refused = unreachableFrame(cl)) return failRun(*refused);

    BootOptions boot;
    boot.runtime.seed = cl.seed;
    boot.runtime.headless = cl.headless;
    boot.runtime.assetsDir = TWOFRONTS_ASSETS_DIR;
    boot.runtime.screenWidth = cl.windowWidth;
    boot.runtime.screenHeight = cl.windowHeight;
    boot.storePath = defaultStorePath(cl.dataDir);
    boot.quiet = cl.quiet;

    std::unique_ptr<Runtime> runtime;
    try {
        runtime = bootRuntime(boot);
    } catch (const GraphicsError& e) {
        return failRun(e.what());
    }
    if (cl.fullscreen)
        if (Window* window = runtime->findService<Window>()) window->setFullscreen(true);
    if (!cl.logPath.empty() && !runtime->log().openFile(cl.logPath)) return failRun("cannot write the log file " + cl.logPath);

    try {
        if (!cl.sceneFile.empty())
            runtime->scenes().loadNow(cl.sceneFile, true);
        else
            runtime->scenes().loadNow(cl.scene.empty() ? kStartScene : cl.scene, false);
    } catch (const LoadError& e) {
        return failRun(e.what());
    }

    if (cl.autoplay) {
        // Each bot plays only its own game's scenes.
        runtime->service<Input>().addSource(std::make_unique<Autoplayer>(*runtime));
        runtime->service<Input>().addSource(std::make_unique<CastleAutoplayer>(*runtime));
    }

    InputScript* script = nullptr;
    if (!cl.inputScript.empty()) {
        try {
            std::unique_ptr<InputScript> loaded = InputScript::load(cl.inputScript, *runtime);
            script = loaded.get();
            runtime->service<Input>().addSource(std::move(loaded));
        } catch (const ScriptError& e) {
            return failRun(e.what());
        }
    }

    std::multimap<long long, std::string> dumpsAt, screenshotsAt;
    for (const FrameFile& f : cl.dumpsAt) dumpsAt.emplace(f.frame, f.path);
    for (const FrameFile& f : cl.screenshotsAt) screenshotsAt.emplace(f.frame, f.path);
    Renderer* renderer = runtime->findService<Renderer>();

    // Frame 0 is the scene as loaded, before anything has run.
    for (auto [it, end] = dumpsAt.equal_range(0); it != end; ++it)
        if (!writeStateDump(*runtime, it->second)) return failRun("cannot write the dump " + it->second);

    FrameClock clock(cl);
    while (!runtime->scenes().exitRequested() && !limitReached(cl, *runtime)) {
        if (renderer && screenshotsAt.contains(runtime->time().frameCount() + 1)) renderer->requestCapture();
        runtime->runFrame(clock.next());
        const long long frame = runtime->time().frameCount();
        for (auto [it, end] = dumpsAt.equal_range(frame); it != end; ++it)
            if (!writeStateDump(*runtime, it->second)) return failRun("cannot write the dump " + it->second);
        if (const auto [it, end] = screenshotsAt.equal_range(frame); it != end) {
            const std::optional<Image> shot = renderer ? renderer->takeCapture() : std::nullopt;
            for (auto at = it; at != end; ++at)
                if (!shot || !writePng(*shot, at->second)) return failRun("cannot write the screenshot " + at->second);
        }
        if (script && script->failure()) return failRun(*script->failure());
    }
    if (!cl.dumpPath.empty() && !writeStateDump(*runtime, cl.dumpPath)) return failRun("cannot write the dump " + cl.dumpPath);
    return 0;
}

} // namespace tf
