// Hostile files, options and store states: one small case of each way they used to abort the
// game, hang it, or lose the player's progress.
#include "battlefield/Board.h"
#include "battlefield/StoreKeys.h"
#include "battlefield/Tallies.h"
#include "battlefield/baseManager.h"
#include "frontend/ResultsFixture.h"
#include "opponents/AutoplayerStrategy.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/render/Material.h"
#include "platform/scene/Assets.h"
#include "platform/scene/Template.h"
#include "platform/store/SqliteStore.h"
#include "support/RunBinary.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <unistd.h>

namespace tf::test {
namespace {

namespace fs = std::filesystem;
constexpr int kIntMax = std::numeric_limits<int>::max();

void writeFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::size_t lineCount(const std::string& output) { return static_cast<std::size_t>(std::count(output.begin(), output.end(), '\n')); }

// A value nested `depth` arrays deep.
std::string nested(int depth) { return std::string(static_cast<std::size_t>(depth), '[') + std::string(static_cast<std::size_t>(depth), ']'); }

// An entity whose children go `depth` levels down, as JSON text.
std::string childChain(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += R"({"name":"e","children":[)";
    text += R"({"name":"leaf"})";
    for (int i = 0; i < depth; ++i) text += "]}";
    return text;
}

// What reading a file of one kind says, or "" when it reads.
using Reader = std::function<void(TestRuntime&, const fs::path& assets)>;

std::string errorOf(const std::string& relativePath, const std::string& text, const Reader& read) {
    ScratchDir assets;
    writeFile(assets.path() / relativePath, text);
    TestRuntime t(assets.path().string());
    try {
        read(t, assets.path());
    } catch (const LoadError& e) {
        return e.what();
    } catch (const ScriptError& e) {
        return e.what();
    }
    return "";
}

const Reader kScene = [](TestRuntime& t, const fs::path& assets) { t->scenes().loadNow((assets / "scenes/x.json").string(), true); };
const Reader kTemplate = [](TestRuntime& t, const fs::path&) { t->service<Assets>().load<Template>("templates/x.json"); };
const Reader kMaterial = [](TestRuntime& t, const fs::path&) { t->service<Assets>().load<Material>("materials/x.json"); };
const Reader kScript = [](TestRuntime& t, const fs::path& assets) { InputScript::load((assets / "scripts/x.json").string(), t.rt()); };

TEST(HostileFiles, EveryJsonFaultIsOneLineNamingTheFileAndPlace) {
    struct Case {
        const char* what;
        std::string path;
        std::string text;
        const Reader& read;
        std::string expected;
    };
    const Case cases[] = {
        {"a number too large for a double in a scene", "scenes/x.json", R"({"entities": [{"name": 1e400}]})", kScene,
         "x.json: parse error at line 1, column 29: number overflow parsing '1e400'"},
        {"... in a template", "templates/x.json", "{\n  \"name\": -1e400\n}", kTemplate,
         "templates/x.json: parse error at line 2, column 17: number overflow"},
        {"... in a material", "materials/x.json", R"({"smoothness": 1e999})", kMaterial, "materials/x.json: parse error at line 1"},
        {"... in an input script", "scripts/x.json", R"([{"frame": 1, "scroll": 1e400}])", kScript, "x.json: parse error at line 1"},
        {"a float field past the float range", "scenes/x.json",
         R"({"entities": [{"transform": {"position": [1e300, 0, 0]}}]})", kScene, "/entities/0/transform/position/0: number out of range"},
        {"an unsigned integer past the int range", "scenes/x.json",
         R"({"entities": [{"components": [{"type": "Everything", "count": 18446744073709551615}]}]})", kScene,
         "/entities/0/components/0/count: integer out of range"},
        {"a syntax error, as before", "scenes/x.json", R"({"entities": [)", kScene, "x.json: parse error at line 1, column 15: syntax error"},
        {"deep nesting followed by more keys", "scenes/x.json", R"({"deep": )" + nested(10000) + R"(, "entities": []})", kScene,
         "x.json: parse error at line 1, column 265: nested deeper than 256 levels"},
        {"a long chain of children", "scenes/x.json", R"({"entities": [)" + childChain(100000) + "]}", kScene,
         "nested deeper than 256 levels"},
        {"children deeper than the builder takes", "templates/x.json", childChain(70), kTemplate,
         "children nested deeper than 64 levels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string error = errorOf(c.path, c.text, c.read);
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

TEST(HostileFiles, ASceneChangeThatFailsOnAnyJsonFaultKeepsTheOldScene) {
    TestRuntime t;
    t.loadInline(Json{{"entities", Json::array({Json{{"name", "Old"}}})}}, "old");
    for (const std::string& text : {std::string(R"({"entities": [{"name": 1e400}]})"), R"({"x": )" + nested(300) + "}"}) {
        SCOPED_TRACE(text.substr(0, 40));
        const fs::path broken = fs::temp_directory_path() / ("hostile-" + std::to_string(::getpid()) + ".json");
        writeFile(broken, text);
        t->scenes().loadSceneFile(broken.string());
        t.frames(1);
        fs::remove(broken);
        EXPECT_EQ(t->scenes().currentScene(), "old");
        EXPECT_NO_THROW(t.entity("Old"));
        EXPECT_NE(t->log().lines().back().text.find(broken.string() + ": parse error at line 1"), std::string::npos)
            << t->log().lines().back().text;
    }
}

TEST(HostileValues, CombatWithExtremeFortificationsFollowsTheSameRule) {
    struct Case {
        const char* what;
        int garrison;
        int fortification;
        int garrisonAfter;
        int destroyed;
    };
    // 10 attackers against `defence` each stopping fortification many: the part-used defender is lost.
    const Case cases[] = {
        {"a fortification at the top of the range", 10, kIntMax, 9, 1},
        {"a garrison and a fortification at the top", kIntMax, kIntMax, kIntMax - 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Battle b;
        b.load(Board().base({.node = 1, .side = "enemy", .garrison = c.garrison, .fortification = c.fortification}));
        b.frames(1);
        b.sendConvoy(b.positionOf(1) + glm::vec3(0.05f, 0.0f, 0.0f), 1, troopSide::player, troopType::ground, 10);
        b.frames(10);
        EXPECT_EQ(b.base(1).baseAlliance, baseSide::enemy);
        EXPECT_EQ(b.base(1).baseCurrentPopulation, c.garrisonAfter);
        EXPECT_EQ(talliesOf(b.rt()).unitDestroyed, c.destroyed);
    }
}

TEST(HostileValues, SavedTotalsNeverFallNorPassTheTop) {
    ResultsBoard b;
    b.load();
    SettingsStore& store = b.rt().service<SettingsStore>();
    const StoreKey<std::int32_t> totals[] = {keys::userExperience, keys::userMoney,     keys::totalUnitDestroyed,
                                             keys::totalUnitLost,  keys::totalCapturedBase, keys::totalRetreat};
    for (const auto& key : totals) write(store, key, kIntMax - 3);
    b.decide("WIN", 45.0f, {.unitDestroyed = 40, .unitLost = 5, .baseCaptured = 6, .successfullRetreat = 4});
    for (const auto& key : totals) EXPECT_EQ(read(store, key), kIntMax) << key.name;
}

TEST(HostileValues, TheBotWeighsExtremeFortificationsAsTheyAre) {
    BaseView fortress;
    fortress.type = baseType::aerial;
    fortress.fortification = kIntMax;
    const float removed = defendersRemoved(troopType::ground, kIntMax, fortress);
    EXPECT_NEAR(removed, 0.5f, 1e-6f); // tanks count half against an air base
}

TEST(HostileValues, InputAtTheLastFrameThereIsIsNoOverflow) {
    ScratchDir dir;
    const fs::path script = dir.path() / "last.json";
    writeFile(script, R"([{"frame": 9223372036854775807, "key": "a"}, {"frame": 9223372036854775807, "click": [1, 1]}])");
    const BinaryRun r = runBinary("--headless --quiet --frames 2 --scene-file " + std::string(TWOFRONTS_FIXTURES_DIR) +
                                  "/app/plain.json --input " + script.string() + " --data-dir " + dir.path().string());
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output, "");
}

TEST(HostileOptions, OptionsThatWouldHangOrDoNothingAreRefusedInOneLine) {
    ScratchDir dir;
    struct Case {
        const char* arguments;
        const char* named;
    };
    const Case cases[] = {
        {"--dt nan", "--dt"},
        {"--frames 99999999999999999999", "--frames"},
        {"--seconds nan", "--seconds"},
        {"--seconds 1e19", "--seconds"},
        {"--seed -1", "--seed"},
        {"--seed ''", "--seed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const BinaryRun r = runBinary(std::string(c.arguments) + " --headless --quiet --data-dir " + dir.path().string());
        EXPECT_EQ(r.exitCode, 2) << r.output;
        EXPECT_TRUE(r.output.starts_with(std::string("twofronts: ") + c.named)) << r.output;
        EXPECT_EQ(lineCount(r.output), 1u) << r.output;
    }
}

std::vector<std::string> errorsIn(const Log& log) {
    std::vector<std::string> errors;
    for (const Log::Line& line : log.lines())
        if (line.level == Log::Level::Error) errors.push_back(line.text);
    return errors;
}

void runSql(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

class HostileStore : public ::testing::Test {
protected:
    HostileStore() { log.setQuiet(true); }
    void storeSeven() {
        SqliteStore store(path, log);
        store.setInt("kept", 7);
    }

    ScratchDir dir;
    const std::string path = (dir.path() / "settings.db").string();
    Log log;
};

TEST_F(HostileStore, AFileLockedByAnotherProgramIsWaitedForThenLeftAlone) {
    storeSeven();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        Log opening;
        opening.setQuiet(true);
        SqliteStore store(path, opening);
        EXPECT_EQ(store.path(), ":memory:");
        store.setInt("new", 1);
        EXPECT_EQ(store.getInt("new"), 1);
        const std::vector<std::string> errors = errorsIn(opening);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("locked by another program"), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("kept in memory"), std::string::npos) << errors[0];
    }
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_FALSE(fs::exists(path + ".corrupt-1"));
    EXPECT_EQ(SqliteStore(path, log).getInt("kept"), 7);
}

// Runs the check as a user who may read the file but not write it: as root, in a child that
// gives up root (root writes any file); otherwise with the file's write bits off.
bool asReaderOnly(const std::string& path, const std::function<bool()>& check) {
    if (::geteuid() != 0) {
        fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        return check();
    }
    const pid_t child = ::fork();
    if (child == 0) {
        const bool dropped = ::setgid(65534) == 0 && ::setuid(65534) == 0;
        ::_exit(dropped && check() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(HostileStore, AReadOnlyFileIsReadAndChangesStayInMemory) {
    storeSeven();
    fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                    fs::perms::others_read | fs::perms::others_exec);
    const std::string before = readFile(path);
    const bool used = asReaderOnly(path, [&] {
        Log opening;
        opening.setQuiet(true);
        SqliteStore store(path, opening);
        store.setInt("kept", 8);
        const std::vector<std::string> errors = errorsIn(opening);
        return store.path() == ":memory:" && store.getInt("kept") == 8 && errors.size() == 1 &&
               errors[0].find("read-only") != std::string::npos && !fs::exists(path + ".corrupt-1");
    });
    EXPECT_TRUE(used);
    EXPECT_EQ(readFile(path), before);
    EXPECT_FALSE(fs::exists(path + ".corrupt-1"));
}

TEST_F(HostileStore, ASettingsTableTheStoreCannotUseIsMovedAside) {
    const char* shapes[] = {
        "CREATE VIEW settings AS SELECT 'k' AS key, 1 AS kind, 5 AS value",
        "CREATE TABLE settings(key TEXT, kind INTEGER, value); INSERT INTO settings VALUES('k', 1, 5)",
    };
    for (const char* shape : shapes) {
        SCOPED_TRACE(shape);
        fs::remove(path);
        fs::remove(path + ".corrupt-1");
        log = Log();
        log.setQuiet(true);
        runSql(path, shape);
        SqliteStore store(path, log);
        EXPECT_EQ(store.path(), path);
        store.setInt("fresh", 1);
        EXPECT_EQ(store.getInt("fresh"), 1);
        EXPECT_FALSE(store.hasKey("k"));
        EXPECT_TRUE(fs::exists(path + ".corrupt-1"));
        const std::vector<std::string> errors = errorsIn(log);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("not the game's"), std::string::npos) << errors[0];
    }
}

TEST(HostileGrowth, TheLogKeepsItsTailAndTheFileEveryLine) {
    ScratchDir dir;
    const fs::path file = dir.path() / "all.log";
    Log log;
    log.setQuiet(true);
    ASSERT_TRUE(log.openFile(file.string()));
    const std::size_t total = Log::kKeptLines + 5;
    for (std::size_t i = 0; i < total; ++i) log.info("line " + std::to_string(i));
    ASSERT_EQ(log.lines().size(), Log::kKeptLines);
    EXPECT_EQ(log.lines().front().text, "line 5");
    EXPECT_EQ(log.lines().back().text, "line " + std::to_string(total - 1));
    const std::string written = readFile(file);
    EXPECT_EQ(lineCount(written), total);
    EXPECT_TRUE(written.starts_with("line 0\n"));
}

TEST(HostileGrowth, TouchesThatNeverLiftStayFewAndTheNewestCount) {
    TestRuntime t;
    Input& input = t->service<Input>();
    for (int id = 0; id < 100000; ++id) input.touch(id, TouchPhase::Began, {1.0f, 2.0f});
    ASSERT_EQ(input.touches().size(), Input::kMaxTouches);
    EXPECT_EQ(input.touches().back().id, 99999);
    EXPECT_EQ(input.touches().front().id, 100000 - static_cast<int>(Input::kMaxTouches));
}

TEST(HostileGrowth, ControlCharactersFromAFileAreEscapedInTheErrorLine) {
    ScratchDir dir;
    const fs::path scene = dir.path() / "control.json";
    writeFile(scene, "{\"entities\": [{\"components\": [{\"type\": \"\\u001b[2Jred\\u0007\"}]}]}");
    const BinaryRun r = runBinary("--headless --quiet --scene-file " + scene.string() + " --data-dir " + dir.path().string());
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.output.find("unknown component \"\\x1B[2Jred\\x07\""), std::string::npos) << r.output;
    EXPECT_EQ(lineCount(r.output), 1u) << r.output;
    EXPECT_TRUE(std::none_of(r.output.begin(), r.output.end() - 1, [](char c) { return static_cast<unsigned char>(c) < 0x20; }));
}

TEST(HostileGrowth, WithoutADisplayTheGamesLineIsAllThatStderrHolds) {
    ScratchDir dir;
    const fs::path scene = dir.path() / "big.json";
    writeFile(scene, R"({"entities": [{"name": 1e400}]})");
    const BinaryRun r = runBinary("--quiet --scene-file " + scene.string() + " --data-dir " + dir.path().string(),
                                  "env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR");
    EXPECT_NE(r.exitCode, 0);
    EXPECT_TRUE(r.output.starts_with("twofronts: ")) << r.output;
    EXPECT_EQ(lineCount(r.output), 1u) << r.output;
}

} // namespace
} // namespace tf::test
