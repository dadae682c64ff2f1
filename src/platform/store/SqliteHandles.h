// Owning handles so a database or statement is released on every path out.
#pragma once

#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace tf {

// Owning handles so a database or statement is released on every path out.
struct SqliteCloser {
    void operator()(sqlite3* db) const;
};
struct SqliteFinalizer {
    void operator()(sqlite3_stmt* statement) const;
};

using SqliteDb = std::unique_ptr<sqlite3, SqliteCloser>;
using SqliteStatement = std::unique_ptr<sqlite3_stmt, SqliteFinalizer>;

} // namespace tf
