// Opens the settings database at path, ready with the settings table and full syncing.
#pragma once

#include "platform/core/Log.h"
#include "platform/store/SqliteHandles.h"

#include <array>
#include <string>

namespace tf {

inline constexpr const char* inMemoryPath = ":memory:";

// The statements the store keeps; a file is only used once every one of them prepares on it.
namespace storeSql {
inline constexpr const char* get = "SELECT kind, value FROM settings WHERE key = ?1";
inline constexpr const char* has = "SELECT 1 FROM settings WHERE key = ?1";
inline constexpr const char* set = "INSERT INTO settings(key, kind, value) VALUES(?1, ?2, ?3) "
                                   "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
inline constexpr const char* deleteAll = "DELETE FROM settings";
inline constexpr const char* entries = "SELECT key, kind, value FROM settings ORDER BY key";
inline constexpr std::array all{get, has, set, deleteAll, entries};
} // namespace storeSql

// How long a file locked by another program is waited for before the store goes on without it.
inline constexpr int kStoreBusyMilliseconds = 3000;

struct OpenedStoreFile {
    SqliteDb db;
    std::string path; // the path asked for, or inMemoryPath when the file could not be used
};

// Opens the settings database at path, ready with the settings table and full syncing.
// A file that is unreadable or corrupt is moved aside (never deleted) and replaced by an
// empty one; one that is only locked by another program, or read-only, is left as it is and
// the store lives in memory (with the read-only file's settings), so the game still runs.
OpenedStoreFile openStoreFile(const std::string& path, Log& log);

} // namespace tf
