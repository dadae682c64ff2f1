// Opens the settings database at path, ready with the settings table and full syncing.
#pragma once

#include "platform/core/Log.h"
#include "platform/store/SqliteHandles.h"

#include <string>

namespace tf {

inline constexpr const char* inMemoryPath = ":memory:";

struct OpenedStoreFile {
    SqliteDb db;
    std::string path; // the path asked for, or inMemoryPath when the file could not be used
};

// Opens the settings database at path, ready with the settings table and full syncing.
// A file that is unreadable or corrupt is moved aside (never deleted) and replaced by an
// empty one; when even that fails the store lives in memory so the game still runs.
OpenedStoreFile openStoreFile(const std::string& path, Log& log);

} // namespace tf
