// Every option of the twofronts binary; the games themselves read none.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tf {

struct FrameFile {
    long long frame = 0;
    std::string path;
};

// Every option of the twofronts binary; the games themselves read none.
struct CommandLine {
    std::string scene;
    std::string sceneFile;
    bool headless = false;
    std::uint64_t seed = 0;
    std::optional<long long> frames;
    std::optional<double> seconds;
    float frameTime = 1.0f / 60.0f;
    std::string inputScript;
    std::string dumpPath;
    std::vector<FrameFile> dumpsAt;
    std::vector<FrameFile> screenshotsAt;
    std::string dataDir;
    int windowWidth = 1280;
    int windowHeight = 720;
    bool fullscreen = false;
    std::string logPath;
    bool quiet = false;
    bool autoplay = false;

    // How many frames to run, or none for "until the game asks to exit".
    std::optional<long long> frameLimit() const;
};

// Parses argv. Returns the exit code to leave with at once (after --help, --version or an
// error line on stderr), or nothing to go on and run.
std::optional<int> parseCommandLine(int argc, char** argv, CommandLine& out);

} // namespace tf
