// Tests of damaged store files moved aside and replaced.
#include "platform/store/SqliteStore.h"

#include "SqliteTool.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace tf {
namespace {

// Binary mode keeps the bytes as they are, since they are compared exactly. A file that cannot be
// opened reads as "".
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::vector<std::string> errorsIn(const Log& log) {
    std::vector<std::string> errors;
    for (const Log::Line& line : log.lines())
        if (line.level == Log::Level::Error) errors.push_back(line.text);
    return errors;
}

// The fixed seed gives the same bytes on each run, so a failure can be repeated. The cast keeps
// the low 8 bits of each number.
std::string randomBytes() {
    std::mt19937 random(7);
    std::string bytes(8192, '\0');
    std::generate(bytes.begin(), bytes.end(), [&] { return static_cast<char>(random()); });
    return bytes;
}

// A real settings file with its header intact but its table pages overwritten.
std::string scribbledDatabase(const test::TempDir& dir) {
    const std::string path = dir.file("healthy.db");
    {
        Log log;
        log.setQuiet(true);
        SqliteStore store(path, log);
        for (int i = 0; i < 200; ++i) store.setString("key" + std::to_string(i), std::string(100, 'v'));
    }
    std::string bytes = readFile(path);
    // Overwrites bytes 4096 to 12287. The 200 values of 100 bytes take at least 20,000 bytes, so
    // the range lies inside the file. The first 4096 bytes still look like a database, so the
    // damage shows only when the tables are read.
    std::fill(bytes.begin() + 4096, bytes.begin() + 3 * 4096, '\x5a');
    return bytes;
}

class SqliteStoreRecoveryTest : public ::testing::Test {
protected:
    SqliteStoreRecoveryTest() { log.setQuiet(true); }
    test::TempDir dir;
    // Built from dir, so it must stay declared after it: members are initialised in the order of
    // declaration.
    const std::string path = dir.file("settings.db");
    Log log;
};

TEST_F(SqliteStoreRecoveryTest, ABadFileIsMovedAsideAndAnEmptyStoreTakesItsPlace) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"text", "these are not the settings you are looking for\n"},
        {"random bytes", randomBytes()},
        {"scribbled database", scribbledDatabase(dir)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the last case left, so that number 1 is free again. remove() does not mind a
        // missing file.
        std::filesystem::remove(path);
        std::filesystem::remove(path + ".corrupt-1");
        // A new log per case keeps the count of errors below to this case alone. It starts out
        // loud, so it is quietened again.
        log = Log();
        log.setQuiet(true);
        writeFile(path, c.bytes);
        {
            SqliteStore store(path, log);
            EXPECT_EQ(store.path(), path);
            EXPECT_TRUE(store.entries().empty());
            store.setInt("fresh", 1);
            EXPECT_EQ(store.getInt("fresh"), 1);
        }
        EXPECT_EQ(readFile(path + ".corrupt-1"), c.bytes);
        const std::vector<std::string> errors = errorsIn(log);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].find('\n'), std::string::npos) << errors[0];
        // The space matters: the moved file's name begins with the same path, so without it this
        // check would pass on a message that names only the ".corrupt-1" file.
        EXPECT_NE(errors[0].find(path + " "), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(path + ".corrupt-1"), std::string::npos) << errors[0];
        // Opened after the store above has closed, so the 1 comes from the replacement file and
        // not from memory.
        EXPECT_EQ(SqliteStore(path, log).getInt("fresh"), 1);
    }
}

TEST_F(SqliteStoreRecoveryTest, TheBadFileGoesToTheFirstUnusedNumber) {
    struct Case {
        std::vector<int> taken;
        int expected;
    };
    // With only 2 taken the answer is 1, so numbering fills the lowest gap and does not go one
    // past the highest. With 1, 2 and 3 taken it is 4.
    const Case cases[] = {{{1}, 2}, {{2}, 1}, {{1, 2, 3}, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "expecting " << c.expected);
        for (int n = 1; n <= 4; ++n) std::filesystem::remove(path + ".corrupt-" + std::to_string(n));
        for (int n : c.taken) writeFile(path + ".corrupt-" + std::to_string(n), "older " + std::to_string(n));
        writeFile(path, "garbage");

        const SqliteStore store(path, log);

        EXPECT_EQ(readFile(path + ".corrupt-" + std::to_string(c.expected)), "garbage");
        for (int n : c.taken) EXPECT_EQ(readFile(path + ".corrupt-" + std::to_string(n)), "older " + std::to_string(n));
    }
}

TEST_F(SqliteStoreRecoveryTest, ADatabaseWithSomeoneElsesSettingsTableIsMovedAside) {
    if (!test::sqliteToolInstalled()) GTEST_SKIP() << "sqlite3 tool not installed";
    // The text is in double quotes because runSqliteTool wraps the whole statement in single ones.
    const char* theirs = "CREATE TABLE settings(name TEXT); INSERT INTO settings VALUES(\"theirs\")";
    ASSERT_EQ(test::runSqliteTool(path, theirs).status, 0);
    // This file is a sound database, but its settings table has neither a key nor a value column,
    // so it is the table's shape that must be found unfit.
    SqliteStore store(path, log);
    store.setInt("fresh", 1);
    EXPECT_EQ(store.getInt("fresh"), 1);
    EXPECT_EQ(errorsIn(log).size(), 1u);
    EXPECT_EQ(test::runSqliteTool(path + ".corrupt-1", "SELECT name FROM settings").output, "theirs\n");
}

// SQLite takes a file of zero bytes as a new database, so there is nothing to move aside or
// report.
TEST_F(SqliteStoreRecoveryTest, AnEmptyFileIsAnEmptyStoreNotACorruptOne) {
    writeFile(path, "");
    SqliteStore store(path, log);
    store.setInt("fresh", 1);
    EXPECT_EQ(store.getInt("fresh"), 1);
    EXPECT_FALSE(std::filesystem::exists(path + ".corrupt-1"));
    EXPECT_TRUE(errorsIn(log).empty());
}

TEST_F(SqliteStoreRecoveryTest, WhenNoFileCanBeMadeTheStoreLivesInMemory) {
    // A regular file stands where the parent folder would have to be, so neither the folder nor
    // the store file can be made, whatever the permissions.
    writeFile(dir.file("not-a-folder"), "a file where a folder should be");
    const std::string blocked = dir.file("not-a-folder/settings.db");
    SqliteStore store(blocked, log);
    EXPECT_EQ(store.path(), ":memory:");
    store.setString("name", "Ada");
    EXPECT_EQ(store.getString("name"), "Ada");
    const std::vector<std::string> errors = errorsIn(log);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(blocked), std::string::npos) << errors[0];
    EXPECT_EQ(readFile(dir.file("not-a-folder")), "a file where a folder should be");
}

} // namespace
} // namespace tf
