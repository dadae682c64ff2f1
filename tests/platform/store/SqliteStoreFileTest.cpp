// Tests of the store file: durability and what sqlite3 sees.
#include "platform/store/SqliteStore.h"

#include "SqliteTool.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

namespace tf {
namespace {

class SqliteStoreFileTest : public ::testing::Test {
protected:
    SqliteStoreFileTest() { log.setQuiet(true); }
    test::TempDir dir;
    Log log;
};

TEST_F(SqliteStoreFileTest, MakesMissingFoldersAndKeepsSetsAcrossReopening) {
    const std::string path = dir.file("deep/er/settings.db");
    {
        SqliteStore store(path, log);
        EXPECT_EQ(store.path(), path);
        store.setInt("level", 4);
        store.setString("name", "Ada");
        // Setting "level" again replaces the 4, which is why two entries are expected below and
        // not three. The store closes at the end of this block, before the file is reopened.
        store.setInt("level", 5);
    }
    EXPECT_TRUE(std::filesystem::is_regular_file(path));
    const SqliteStore reopened(path, log);
    EXPECT_EQ(reopened.getInt("level"), 5);
    EXPECT_EQ(reopened.getString("name"), "Ada");
    EXPECT_EQ(reopened.entries().size(), 2u);
}

TEST_F(SqliteStoreFileTest, ASetSurvivesTheProcessDyingRightAfterIt) {
    enum class Death { Exit, Kill };
    for (Death death : {Death::Exit, Death::Kill}) {
        SCOPED_TRACE(death == Death::Exit ? "_exit" : "SIGKILL");
        const std::string path = dir.file(death == Death::Exit ? "exit.db" : "kill.db");
        // The child must end inside its own branch. If it ran on, a second process would carry on
        // with the remaining tests.
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            // No destructors run past this point, so nothing gets a chance to flush late.
            Log childLog;
            childLog.setQuiet(true);
            SqliteStore store(path, childLog);
            store.setInt("progress", 1234);
            store.setString("checkpoint", "bridge");
            // SIGKILL cannot be caught, so in this case the _exit below is not reached.
            if (death == Death::Kill) raise(SIGKILL);
            _exit(0);
        }
        int status = 0;
        // Waiting first means the child no longer holds the file when it is reopened. The status
        // checks then show that it died in the intended way and not from a crash on the way there.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        if (death == Death::Kill)
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        else
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        const SqliteStore reopened(path, log);
        EXPECT_EQ(reopened.getInt("progress"), 1234);
        EXPECT_EQ(reopened.getString("checkpoint"), "bridge");
    }
}

TEST_F(SqliteStoreFileTest, TheSqliteToolReadsWhatWasSetWhileTheStoreIsOpen) {
    if (!test::sqliteToolInstalled()) GTEST_SKIP() << "sqlite3 tool not installed";
    const std::string path = dir.file("settings.db");
    SqliteStore store(path, log);
    store.setInt("difficulty", 42);
    store.setFloat("volume", 0.75f);
    store.setString("name", "Ada");

    const test::ToolRun run = test::runSqliteTool(path, "SELECT key, typeof(value), value FROM settings ORDER BY key");
    EXPECT_EQ(run.status, 0) << run.output;
    // typeof shows the kind each value is stored as. 0.75 is exact in binary, so it prints without
    // stray digits.
    EXPECT_EQ(run.output, "difficulty|integer|42\nname|text|Ada\nvolume|real|0.75\n");
}

} // namespace
} // namespace tf
