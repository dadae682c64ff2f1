// Opens the settings database at path, ready with the settings table and full syncing.
#include "platform/store/StoreFile.h"

#include <sqlite3.h>

#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <utility>

namespace tf {

namespace fs = std::filesystem;

namespace {

// The kind column tells ints, floats and strings apart; value keeps SQLite's own type so the
// file stays readable with the sqlite3 tool.
constexpr const char* schemaSql =
    "PRAGMA synchronous = FULL;"
    "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);";

// Why a file could not be used as it is, which decides what happens to it.
enum class Fault {
    None,
    Bad,      // unreadable, corrupt or not our table: moved aside
    Busy,     // locked by another program: left alone
    ReadOnly, // can be read but not written: read into memory
};

struct Attempt {
    SqliteDb db;
    Fault fault = Fault::None;
    std::string problem; // empty when db is ready
};

std::string lastError(sqlite3* db) { return db != nullptr ? sqlite3_errmsg(db) : "out of memory"; }

bool busy(sqlite3* db) {
    const int code = sqlite3_errcode(db);
    return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

// The check's report can run to many lines; its first problem is enough for one log line.
std::string firstProblem(std::string report) {
    constexpr std::string_view header = "*** in database main ***\n";
    if (report.starts_with(header)) report.erase(0, header.size());
    return report.substr(0, report.find('\n'));
}

// Empty when the check passes, else what SQLite found wrong.
std::string quickCheckProblem(sqlite3* db) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &raw, nullptr) != SQLITE_OK) return lastError(db);
    const SqliteStatement check(raw);
    if (sqlite3_step(check.get()) != SQLITE_ROW) return lastError(db);
    const auto* first = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    const std::string verdict = first != nullptr ? first : "";
    if (verdict == "ok" && sqlite3_step(check.get()) == SQLITE_DONE) return {};
    return "integrity check failed: " + firstProblem(verdict);
}

// A settings table, or a view, left by something else would pass the create; every statement
// the store runs preparing makes sure ours is there, with its key unique.
std::string statementProblem(sqlite3* db) {
    for (const char* sql : storeSql::all) {
        sqlite3_stmt* raw = nullptr;
        const int prepared = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
        sqlite3_finalize(raw);
        if (prepared != SQLITE_OK) return "the settings table is not the game's: " + lastError(db);
    }
    return {};
}

// Checks an open database and makes it ready; a fault that is only another program's lock is
// told apart from damage.
Attempt makeReady(SqliteDb db) {
    sqlite3* raw = db.get();
    if (std::string problem = quickCheckProblem(raw); !problem.empty())
        return {nullptr, busy(raw) ? Fault::Busy : Fault::Bad, problem};
    if (sqlite3_exec(raw, schemaSql, nullptr, nullptr, nullptr) != SQLITE_OK)
        return {nullptr, busy(raw) ? Fault::Busy : Fault::Bad, "the settings table cannot be made: " + lastError(raw)};
    if (std::string problem = statementProblem(raw); !problem.empty())
        return {nullptr, busy(raw) ? Fault::Busy : Fault::Bad, problem};
    return {std::move(db), Fault::None, {}};
}

SqliteDb openDb(const std::string& path, int flags, std::string& problem) {
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
    SqliteDb db(raw);
    if (opened != SQLITE_OK) {
        problem = lastError(raw);
        return nullptr;
    }
    sqlite3_busy_timeout(raw, kStoreBusyMilliseconds);
    return db;
}

Attempt tryOpen(const std::string& path) {
    std::string problem;
    SqliteDb db = openDb(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, problem);
    if (!db) return {nullptr, Fault::Bad, problem};
    // SQLite quietly falls back to read-only; sets would then fail.
    if (sqlite3_db_readonly(db.get(), "main") == 1) return {nullptr, Fault::ReadOnly, "the file is read-only"};
    return makeReady(std::move(db));
}

SqliteDb openInMemory() {
    Attempt attempt = tryOpen(inMemoryPath);
    if (!attempt.db) throw std::runtime_error("settings store: cannot open an in-memory database: " + attempt.problem);
    return std::move(attempt.db);
}

// A copy in memory of a file that can only be read, checked like any other.
Attempt readIntoMemory(const std::string& path) {
    std::string problem;
    const SqliteDb file = openDb(path, SQLITE_OPEN_READONLY, problem);
    if (!file) return {nullptr, Fault::Bad, problem};
    if (problem = quickCheckProblem(file.get()); !problem.empty())
        return {nullptr, busy(file.get()) ? Fault::Busy : Fault::Bad, problem};
    SqliteDb memory = openDb(inMemoryPath, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, problem);
    if (!memory) return {nullptr, Fault::Bad, problem};
    sqlite3_backup* copy = sqlite3_backup_init(memory.get(), "main", file.get(), "main");
    if (copy == nullptr) return {nullptr, Fault::Bad, lastError(memory.get())};
    sqlite3_backup_step(copy, -1);
    if (sqlite3_backup_finish(copy) != SQLITE_OK)
        return {nullptr, busy(memory.get()) ? Fault::Busy : Fault::Bad, lastError(memory.get())};
    return makeReady(std::move(memory));
}

std::string firstUnusedAsideName(const std::string& path) {
    for (int n = 1;; ++n) {
        std::string candidate = path + ".corrupt-" + std::to_string(n);
        std::error_code ec;
        if (!fs::exists(fs::symlink_status(candidate, ec))) return candidate;
    }
}

OpenedStoreFile fallBackToMemory(const std::string& path, const std::string& why, Log& log) {
    log.error("settings store: " + why + "; settings for " + path + " are kept in memory and lost on exit");
    return {openInMemory(), inMemoryPath};
}

} // namespace

OpenedStoreFile openStoreFile(const std::string& path, Log& log) {
    if (path == inMemoryPath) return {openInMemory(), inMemoryPath};

    std::error_code ec;
    const fs::path parent = fs::path(path).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);
    if (ec) return fallBackToMemory(path, "cannot create folder " + parent.string() + ": " + ec.message(), log);

    Attempt attempt = tryOpen(path);
    if (attempt.db) return {std::move(attempt.db), path};

    if (attempt.fault == Fault::ReadOnly) {
        Attempt copy = readIntoMemory(path);
        if (copy.db) {
            log.error("settings store: " + path + " is read-only; its settings were read, and changes are kept in memory and lost on exit");
            return {std::move(copy.db), inMemoryPath};
        }
        attempt = std::move(copy);
        // A damaged file is of no more use read-only than writable: it goes aside below.
        if (attempt.fault == Fault::Bad) attempt.problem = "read-only, and " + attempt.problem;
    }
    // Busy is not broken: the file is another program's for now, and stays the player's.
    if (attempt.fault == Fault::Busy)
        return fallBackToMemory(path, path + " is locked by another program (" + attempt.problem + ")", log);

    if (!fs::exists(fs::symlink_status(path, ec)))
        return fallBackToMemory(path, "cannot create " + path + " (" + attempt.problem + ")", log);
    const std::string aside = firstUnusedAsideName(path);
    // No journal needs moving along: SQLite replays or drops one while checking, and drops one
    // it finds beside a new, empty file.
    fs::rename(path, aside, ec);
    if (ec)
        return fallBackToMemory(path, path + " cannot be used (" + attempt.problem + ") nor moved aside", log);
    log.error("settings store: " + path + " was unreadable or corrupt (" + attempt.problem + "); moved it to " + aside +
              " and started with empty settings");

    Attempt fresh = tryOpen(path);
    if (fresh.db) return {std::move(fresh.db), path};
    return fallBackToMemory(path, "cannot create " + path + " (" + fresh.problem + ")", log);
}

} // namespace tf
