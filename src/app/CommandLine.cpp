// Every option of the twofronts binary; the games themselves read none.
#include "app/CommandLine.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <limits>

namespace tf {

namespace {

constexpr const char* kScriptHelp = R"(
Input scripts are a JSON array of events, each with a "frame" (frames count from 1):
  {"frame":5,"tap":[x,y]}              a finger lifted at a point (pixels, origin bottom-left)
  {"frame":5,"tap":SELECTOR}           the same at an entity's screen point
  {"frame":5,"click":[x,y],"button":0} mouse down this frame, up the next
  {"frame":5,"mouseDown":[x,y]}  {"frame":5,"mouseUp":[x,y]}  {"frame":5,"mouseMove":[x,y]}
  {"frame":5,"scroll":1.5}
  {"frame":5,"touch":{"id":0,"phase":"began|moved|stationary|ended|canceled","pos":[x,y]}}
  {"frame":5,"key":"escape"}           down this frame, up the next
  {"frame":5,"keyDown":"a"}  {"frame":5,"keyUp":"a"}
  {"frame":5,"press":SELECTOR}         press a widget button as a click would
  {"frame":5,"call":{"entity":SELECTOR,"component":"Manager","method":"startGame","args":[]}}
                                       "args" holds at most one value: a string, a number,
                                       true or false, a point [x,y,z] or an entity SELECTOR
A SELECTOR is {"name":"X"}, {"tag":"Base","index":0} or
{"component":"baseManager","field":"nodeID","value":3}; "index" picks among matches.
An event that cannot be carried out ends the run with an error.)";

// Splits at the first colon, so the path may hold colons itself: "120:C:/out.json" gives frame 120
// and path "C:/out.json". An empty frame or an empty path is refused.
FrameFile parseFrameFile(const std::string& text) {
    const auto colon = text.find(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 == text.size())
        throw CLI::ValidationError("expected FRAME:PATH, got " + text);
    FrameFile f;
    try {
        // stoll stops quietly at the first character it cannot use, so the count of characters
        // read must reach the colon: "12x:a" reads 2 of 3 and is refused.
        std::size_t used = 0;
        f.frame = std::stoll(text.substr(0, colon), &used);
        if (used != colon || f.frame < 0) throw std::invalid_argument("frame");
    } catch (const std::exception&) {
        // Text that is no number, a number too large for long long and the throw above all end in
        // this one message.
        throw CLI::ValidationError("expected FRAME:PATH, got " + text);
    }
    f.path = text.substr(colon + 1);
    return f;
}

// A whole number written out in digits, nothing else: CLI's own conversion takes "-1" for an
// unsigned seed and saturates or wraps numbers too large for their type.
template <class T>
T parseWhole(const std::string& option, const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || text[0] == '-' || error != std::errc{} || stop != end)
        throw CLI::ValidationError(option + ": expected a whole number from 0 to " +
                                   std::to_string(std::numeric_limits<T>::max()) + ", got \"" + text + "\"");
    return value;
}

std::string shown(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// NaN passes every range check, so the checks are written to fail on it.
void checkTimes(const CommandLine& out) {
    // Longer frames would be cut to the runtime's longest one, so they are refused rather than altered.
    if (!(out.frameTime >= 0.0001f && out.frameTime <= Time::kMaxFrameTime))
        throw CLI::ValidationError("--dt: expected seconds from 0.0001 to 1/3 (longer frames are cut to 1/3), got " +
                                   shown(out.frameTime));
    if (!out.seconds) return;
    const double frames = *out.seconds / static_cast<double>(out.frameTime);
    if (!(*out.seconds >= 0.0) || !(frames < static_cast<double>(std::numeric_limits<long long>::max())))
        throw CLI::ValidationError("--seconds: expected a number of seconds from 0 that fits in a run's frames, got " +
                                   shown(*out.seconds));
}

} // namespace

// An explicit frame count wins over seconds. Rounding to nearest matters because the float 1/60 is
// slightly too large: 2 seconds divide to just under 120, which truncation would turn into 119.
std::optional<long long> CommandLine::frameLimit() const {
    if (frames) return frames;
    if (seconds) return static_cast<long long>(std::llround(*seconds / frameTime));
    return std::nullopt;
}

std::optional<int> parseCommandLine(int argc, char** argv, CommandLine& out) {
    CLI::App app{"Two Fronts: the conquest campaign and the castle battle.", "twofronts"};
    app.footer(kScriptHelp);
    app.set_version_flag("--version", std::string("twofronts ") + TWOFRONTS_VERSION);

    auto* scene = app.add_option("--scene", out.scene, "Scene to start in, by name (default: the title screen)");
    app.add_option("--scene-file", out.sceneFile, "Scene file to start in, by path")->excludes(scene);
    app.add_flag("--headless", out.headless, "Run without a window, on a fixed frame time");
    std::optional<std::string> seed, frameCount;
    app.add_option("--seed", seed, "Seed of the game's random draws (default 0)");
    auto* frames = app.add_option("--frames", frameCount, "Frames to run, then stop");
    app.add_option("--seconds", out.seconds, "Game seconds to run, then stop")->excludes(frames);
    app.add_option("--dt", out.frameTime, "Frame time of headless runs in seconds (default 1/60, at most 1/3)");
    app.add_option("--input", out.inputScript, "Input script (JSON) to replay");
    app.add_option("--dump", out.dumpPath, "Write the state dump here at the end of the run");
    std::vector<std::string> dumpsAt, screenshotsAt;
    app.add_option("--dump-at", dumpsAt, "FRAME:PATH: write the state dump after that frame (0: before the first)")->allow_extra_args(false);
    app.add_option("--screenshot-at", screenshotsAt, "FRAME:PATH: write a PNG of the window after that frame")
        ->allow_extra_args(false);
    app.add_option("--data-dir", out.dataDir, "Folder of the settings store (default: the user's data folder)");
    std::string window;
    app.add_option("--window", window, "Window or screen size WxH (default 1280x720)");
    app.add_flag("--fullscreen", out.fullscreen, "Open the window full screen");
    app.add_option("--log", out.logPath, "Also write every log line to this file");
    app.add_flag("--quiet", out.quiet, "Keep log lines off stderr");
    app.add_flag("--autoplay", out.autoplay, "Let the scene's player-side bot play");

    try {
        app.parse(argc, argv);
        if (seed) out.seed = parseWhole<std::uint64_t>("--seed", *seed);
        if (frameCount) out.frames = parseWhole<long long>("--frames", *frameCount);
        checkTimes(out);
        for (const std::string& s : dumpsAt) out.dumpsAt.push_back(parseFrameFile(s));
        for (const std::string& s : screenshotsAt) out.screenshotsAt.push_back(parseFrameFile(s));
        if (!window.empty()) {
            int w = 0, h = 0;
            char x = 0, rest = 0;
            if (std::sscanf(window.c_str(), "%d%c%d%c", &w, &x, &h, &rest) != 3 || (x != 'x' && x != 'X') || w < 1 ||
                h < 1 || w > 16384 || h > 16384)
                throw CLI::ValidationError("--window: expected WxH such as 1280x720, got " + window);
            out.windowWidth = w;
            out.windowHeight = h;
        }
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return 0;
    } catch (const CLI::CallForVersion& e) {
        std::cout << e.what() << '\n';
        return 0;
    } catch (const CLI::ParseError& e) {
        std::cerr << "twofronts: " << Log::printable(e.what()) << '\n';
        return 2;
    }
    return std::nullopt;
}

} // namespace tf
