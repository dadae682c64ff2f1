// Tests of the command line: options, failures, the store folder and the exit codes.
#include "support/RunBinary.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace tf::test {
namespace {

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

const std::string kFixtures = std::string(TWOFRONTS_FIXTURES_DIR) + "/app/";

TEST(CommandLine, RunsASceneFileHeadlessAndWritesTheSameDumpTwice) {
    ScratchDir dir;
    const std::string common = "--headless --quiet --seed 5 --scene-file " + kFixtures + "plain.json --frames 120 --data-dir " +
                               dir.path().string();
    const auto first = dir.path() / "first.json";
    const auto second = dir.path() / "second.json";
    const auto middle = dir.path() / "middle.json";
    // Only this run also dumps at frame 60, and the second run starts with whatever this one left
    // in the shared data directory. Neither may change the final dump.
    ASSERT_EQ(runBinary(common + " --dump " + first.string() + " --dump-at 60:" + middle.string()).exitCode, 0);
    ASSERT_EQ(runBinary(common + " --dump " + second.string()).exitCode, 0);
    EXPECT_EQ(readFile(first), readFile(second));

    const Json dump = Json::parse(readFile(first));
    EXPECT_EQ(dump["frame"], 120);
    EXPECT_EQ(dump["scene"], "plain");
    EXPECT_EQ(Json::parse(readFile(middle))["frame"], 60);
    // 120 frames at the default step of 1/60 s make 2 s.
    EXPECT_NEAR(dump["gameTime"].get<double>(), 2.0, 1e-4);
    ASSERT_EQ(dump["entities"].size(), 3u);
    EXPECT_EQ(dump["entities"][2]["name"], "Flag");
    EXPECT_NEAR(dump["entities"][2]["position"][1].get<double>(), 3.0, 1e-5);
    EXPECT_NEAR(dump["entities"][1]["rotation"][1].get<double>(), 45.0, 1e-3);

    // The store file is a plain SQLite database.
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "settings.db"));
}

TEST(CommandLine, FailuresAreOneLineAndNonZero) {
    ScratchDir dir;
    struct Case {
        std::string arguments;
        std::string expected;
    };
    const std::string quiet = " --headless --quiet --data-dir " + dir.path().string();
    const Case cases[] = {
        {"--scene-file " + kFixtures + "bad-field.json --frames 1" + quiet,
         "bad-field.json: /entities/0/components/0/fieldOfView: expected a number"},
        {"--scene-file " + kFixtures + "missing.json" + quiet, "missing.json"},
        {"--scene no/such" + quiet, "not a scene name"},
        {"--frames many" + quiet, "--frames"},
        {"--bogus" + quiet, "bogus"},
        {"--window 12 --frames 1" + quiet, "--window"},
        {"--scene-file " + kFixtures + "plain.json --input " + kFixtures + "plain.json" + quiet, "expected an array of events"},
        {"--scene-file " + kFixtures + "plain.json --dump-at 5 --frames 1" + quiet, "FRAME:PATH"},
        // Frames above 1/3 s would be cut short without a word.
        {"--scene-file " + kFixtures + "plain.json --dt 0.5 --frames 1" + quiet, "--dt"},
        {"--scene-file " + kFixtures + "plain.json --dump-at 3:" + (dir.path() / "late.json").string() + " --frames 2" + quiet,
         "frame 3 comes after the last frame of the run, 2"},
        {"--scene-file " + kFixtures + "plain.json --screenshot-at 0:" + (dir.path() / "shot.png").string() +
             " --frames 2 --window 64x64 --quiet --data-dir " + dir.path().string(),
         "--screenshot-at 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const BinaryRun r = runBinary(c.arguments);
        EXPECT_NE(r.exitCode, 0);
        EXPECT_NE(r.output.find(c.expected), std::string::npos) << r.output;
        EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
    }
}

TEST(CommandLine, ADumpAtFrameZeroIsTheSceneAsLoadedAndTheLongestFrameIsAThird) {
    ScratchDir dir;
    const auto first = dir.path() / "first.json";
    const Result r = runBinary("--headless --quiet --scene-file " + kFixtures + "plain.json --frames 3 --dt 0.3333 --data-dir " +
                               dir.path().string() + " --dump-at 0:" + first.string());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const Json dump = Json::parse(readFile(first));
    EXPECT_EQ(dump["frame"], 0);
    EXPECT_EQ(dump["levelTime"], 0.0);
    EXPECT_EQ(dump["scene"], "plain");
}

TEST(CommandLine, HelpDocumentsEveryOption) {
    const BinaryRun r = runBinary("--help");
    EXPECT_EQ(r.exitCode, 0);
    for (const char* option : {"--scene", "--scene-file", "--headless", "--seed", "--frames", "--seconds", "--dt", "--input",
                               "--dump", "--dump-at", "--screenshot-at", "--data-dir", "--window", "--fullscreen", "--log",
                               "--quiet", "--autoplay", "--version", "SELECTOR"})
        EXPECT_NE(r.output.find(option), std::string::npos) << option;
}

} // namespace
} // namespace tf::test
