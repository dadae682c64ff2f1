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
// A settings table left by something else would pass the create; this makes sure ours is there.
constexpr const char* schemaCheckSql = "SELECT key, kind, value FROM settings LIMIT 0";

struct Attempt {
    SqliteDb db;
    std::string problem; // empty when db is ready
};

std::string lastError(sqlite3* db) { return db != nullptr ? sqlite3_errmsg(db) : "out of memory"; }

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

bool hasSchema(sqlite3* db) {
    sqlite3_stmt* raw = nullptr;
    const bool ok = sqlite3_prepare_v2(db, schemaCheckSql, -1, &raw, nullptr) == SQLITE_OK;
    sqlite3_finalize(raw);
    return ok;
}

Attempt tryOpen(const std::string& path) {
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    SqliteDb db(raw);
    if (opened != SQLITE_OK) return {nullptr, lastError(raw)};
    // SQLite quietly falls back to read-only; sets would then fail, so the file is no use.
    if (sqlite3_db_readonly(raw, "main") == 1) return {nullptr, "the file is read-only"};
    if (std::string problem = quickCheckProblem(raw); !problem.empty()) return {nullptr, problem};
    if (sqlite3_exec(raw, schemaSql, nullptr, nullptr, nullptr) != SQLITE_OK || !hasSchema(raw))
        return {nullptr, "the settings table cannot be made: " + lastError(raw)};
    return {std::move(db), {}};
}

SqliteDb openInMemory() {
    Attempt attempt = tryOpen(inMemoryPath);
    if (!attempt.db) throw std::runtime_error("settings store: cannot open an in-memory database: " + attempt.problem);
    return std::move(attempt.db);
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
