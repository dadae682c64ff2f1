// Owning handles so a database or statement is released on every path out.
#include "platform/store/SqliteHandles.h"

#include <sqlite3.h>

namespace tf {

void SqliteCloser::operator()(sqlite3* db) const { sqlite3_close(db); }
void SqliteFinalizer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

} // namespace tf
