#include "app/Run.h"

#include "app/Boot.h"
#include "app/StateDump.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/store/StorePath.h"

#include <iostream>
#include <map>

namespace tf {

namespace {

constexpr const char* kStartScene = "title";

// The one line a failed run leaves on stderr.
int failRun(const std::string& reason) {
    std::cerr << "twofronts: " << reason << '\n';
    return 1;
}

} // namespace

int run(const CommandLine& cl) {
    if (!cl.headless) return failRun("this build has no window yet; run with --headless");
    if (!cl.screenshotsAt.empty()) return failRun("--screenshot-at needs a window");
    if (cl.autoplay) return failRun("no player-side bot is built for any scene yet");

    BootOptions boot;
    boot.runtime.seed = cl.seed;
    boot.runtime.headless = cl.headless;
    boot.runtime.assetsDir = TWOFRONTS_ASSETS_DIR;
    boot.runtime.screenWidth = cl.windowWidth;
    boot.runtime.screenHeight = cl.windowHeight;
    boot.storePath = defaultStorePath(cl.dataDir);
    boot.quiet = cl.quiet;

    std::unique_ptr<Runtime> runtime = bootRuntime(boot);
    if (!cl.logPath.empty() && !runtime->log().openFile(cl.logPath)) return failRun("cannot write the log file " + cl.logPath);

    try {
        if (!cl.sceneFile.empty())
            runtime->scenes().loadNow(cl.sceneFile, true);
        else
            runtime->scenes().loadNow(cl.scene.empty() ? kStartScene : cl.scene, false);
    } catch (const LoadError& e) {
        return failRun(e.what());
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

    std::multimap<long long, std::string> dumpsAt;
    for (const FrameFile& f : cl.dumpsAt) dumpsAt.emplace(f.frame, f.path);

    const std::optional<long long> limit = cl.frameLimit();
    while (!runtime->scenes().exitRequested() && (!limit || runtime->time().frameCount() < *limit)) {
        runtime->runFrame(cl.frameTime);
        const long long frame = runtime->time().frameCount();
        for (auto [it, end] = dumpsAt.equal_range(frame); it != end; ++it)
            if (!writeStateDump(*runtime, it->second)) return failRun("cannot write the dump " + it->second);
        if (script && script->failure()) return failRun(*script->failure());
    }
    if (!cl.dumpPath.empty() && !writeStateDump(*runtime, cl.dumpPath)) return failRun("cannot write the dump " + cl.dumpPath);
    return 0;
}

} // namespace tf
