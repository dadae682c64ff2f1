// Tests of screenshots of the window.
#include "platform/render/Image.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

namespace tf::test {
namespace {

const std::string kScene = std::string(TWOFRONTS_FIXTURES_DIR) + "/render/plain-cube.json";

struct RunResult {
    int exitCode;
    std::string errors;
};

// Standard output is thrown away and standard error goes to errorFile, which is read back once the
// child has ended.
RunResult twofronts(const std::string& arguments, const std::filesystem::path& errorFile) {
    const std::string command = std::string(TWOFRONTS_BINARY) + " " + arguments + " >/dev/null 2>" + errorFile.string();
    const int status = std::system(command.c_str());
    std::ifstream in(errorFile);
    std::ostringstream text;
    text << in.rdbuf();
    // The wait status packs more than the exit code. A child ended by a signal has no code and
    // gives -1, which no normal exit can produce.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
}

TEST(Screenshot, WindowedRunWritesTheFramesAskedFor) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display to open a window on";
    ScratchDir dir;
    const auto early = dir.path() / "early.png", late = dir.path() / "late.png";
    const RunResult run = twofronts("--scene-file " + kScene + " --frames 4 --window 160x120 --quiet --data-dir " +
                                  dir.path().string() + " --screenshot-at 2:" + early.string() + " --screenshot-at 4:" +
                                  late.string(),
                              dir.path() / "errors.txt");
    // DISPLAY can be set and still lead nowhere; the program then says so itself, and that counts
    // as a skip.
    if (run.exitCode != 0 && run.errors.find("no display") != std::string::npos) GTEST_SKIP() << run.errors;
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    for (const auto& file : {early, late}) {
        SCOPED_TRACE(file.string());
        std::ifstream in(file, std::ios::binary);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const auto image = decodeImage(file.string(), bytes);
        ASSERT_EQ(image->width, 160);
        ASSERT_EQ(image->height, 120);
        const auto pixel = [&](int x, int y) {
            // Four bytes a pixel, rows from the top down: (80, 60) starts at (60 * 160 + 80) * 4 =
            // 38720.
            const std::size_t i = (static_cast<std::size_t>(y) * 160 + static_cast<std::size_t>(x)) * 4;
            return glm::ivec3(image->rgba[i], image->rgba[i + 1], image->rgba[i + 2]);
        };
        EXPECT_EQ(pixel(0, 0), glm::ivec3(0x20, 0x40, 0x60)) << "background at the top-left";
        EXPECT_EQ(pixel(159, 119), glm::ivec3(0x20, 0x40, 0x60)) << "and at the bottom-right";
        const glm::ivec3 cube = pixel(80, 60);
        // The background adds up to 0x20 + 0x40 + 0x60 = 192, so a sum above 288 cannot be
        // background.
        EXPECT_GT(cube.r + cube.g + cube.b, 3 * 0x60) << "the white cube in the middle";
    }
}

TEST(Screenshot, HeadlessRunsRefuseThemInOneLine) {
    ScratchDir dir;
    const RunResult run = twofronts("--headless --scene-file " + kScene + " --frames 2 --quiet --data-dir " + dir.path().string() +
                                  " --screenshot-at 1:" + (dir.path() / "x.png").string(),
                              dir.path() / "errors.txt");
    EXPECT_NE(run.exitCode, 0);
    // Compares the whole error output, so one further line would fail.
    EXPECT_EQ(run.errors, "twofronts: --screenshot-at needs a window\n");
}

} // namespace
} // namespace tf::test
