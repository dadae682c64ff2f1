// The settings store kept in one SQLite file, every set committed on its own.
#include "platform/store/SqliteStore.h"

#include "platform/store/StoreFile.h"

#include <sqlite3.h>

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace tf {

namespace {

// Numbers in the kind column; they are in every saved file, so never renumber them.
enum class Kind : int { Int = 1, Float = 2, String = 3 };

// Leaves a kept statement ready for its next use whichever way the caller leaves.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
    ~StatementUse() {
        // The reset ends the statement's read or write; without it the next bind would be refused.
        // Clearing the bindings drops the pointers bindText left behind.
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    sqlite3_stmt* statement_;
};

// The length is passed, so text with zero bytes inside is bound whole. The caller's string must
// stay alive and unchanged until StatementUse clears the binding.
void bindText(sqlite3_stmt* statement, int index, const std::string& text) {
    // The text outlives the step and the binding is cleared afterwards, so no copy is needed.
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

std::optional<SettingsStore::Value> readValue(sqlite3_stmt* statement, int kindColumn, int valueColumn) {
    switch (static_cast<Kind>(sqlite3_column_int(statement, kindColumn))) {
    case Kind::Int: {
        // A hand-edited file may hold more than 32 bits; it reads as the nearest int, not its low half.
        const sqlite3_int64 wide = sqlite3_column_int64(statement, valueColumn);
        return static_cast<std::int32_t>(std::clamp<sqlite3_int64>(wide, std::numeric_limits<std::int32_t>::min(),
                                                                   std::numeric_limits<std::int32_t>::max()));
    }
    case Kind::Float: {
        // SQLite saves NaN as NULL; a float of NaN should still read NaN, not 0.
        if (sqlite3_column_type(statement, valueColumn) == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
        const double wide = sqlite3_column_double(statement, valueColumn);
        // Past the float range the conversion is undefined; it reads as the infinity it rounds to.
        constexpr double top = std::numeric_limits<float>::max();
        if (wide > top) return std::numeric_limits<float>::infinity();
        if (wide < -top) return -std::numeric_limits<float>::infinity();
        return static_cast<float>(wide);
    }
    case Kind::String: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, valueColumn));
        const auto size = static_cast<std::size_t>(sqlite3_column_bytes(statement, valueColumn));
        return std::string(text != nullptr ? text : "", size);
    }
    }
    return std::nullopt; // a kind this build does not know, e.g. from a hand-edited file
}

// No conversion between types takes place: a stored int 3 read through getFloat gives 0.0, not
// 3.0.
template <typename T>
T holding(const std::optional<SettingsStore::Value>& value) {
    if (value)
        if (const T* held = std::get_if<T>(&*value)) return *held;
    return T{};
}

} // namespace

SqliteStore::SqliteStore(const std::string& path, Log& log) : log_(log) {
    OpenedStoreFile opened = openStoreFile(path, log);
    db_ = std::move(opened.db);
    path_ = std::move(opened.path);
    get_ = prepare(storeSql::get);
    has_ = prepare(storeSql::has);
    set_ = prepare(storeSql::set);
    deleteAll_ = prepare(storeSql::deleteAll);
    entries_ = prepare(storeSql::entries);
    log_.info("settings store: using " + path_);
}

std::int32_t SqliteStore::getInt(const std::string& key) const { return holding<std::int32_t>(lookup(key)); }
float SqliteStore::getFloat(const std::string& key) const { return holding<float>(lookup(key)); }
std::string SqliteStore::getString(const std::string& key) const { return holding<std::string>(lookup(key)); }

void SqliteStore::setInt(const std::string& key, std::int32_t value) { write(key, value); }
void SqliteStore::setFloat(const std::string& key, float value) { write(key, value); }
void SqliteStore::setString(const std::string& key, const std::string& value) { write(key, value); }

// A failed lookup is logged and answers false. A row of unknown kind answers true, although the
// getters read it as their default.
bool SqliteStore::hasKey(const std::string& key) const {
    const StatementUse use(has_.get());
    bindText(has_.get(), 1, key);
    const int result = sqlite3_step(has_.get());
    if (result != SQLITE_ROW && result != SQLITE_DONE) reportFailure("cannot look up " + key);
    return result == SQLITE_ROW;
}

void SqliteStore::deleteAll() {
    const StatementUse use(deleteAll_.get());
    if (sqlite3_step(deleteAll_.get()) != SQLITE_DONE) reportFailure("cannot delete the settings");
}

// If a step fails midway, the failure is logged and the entries gathered so far are returned. Rows
// of unknown kind are left out.
std::vector<SettingsStore::Entry> SqliteStore::entries() const {
    const StatementUse use(entries_.get());
    std::vector<Entry> all;
    int result = sqlite3_step(entries_.get());
    for (; result == SQLITE_ROW; result = sqlite3_step(entries_.get())) {
        std::optional<Value> value = readValue(entries_.get(), 1, 2);
        if (!value) continue;
        // SQLite owns this text and may free it at the next step, so it is copied into the entry
        // right away.
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(entries_.get(), 0));
        all.push_back({std::string(key, static_cast<std::size_t>(sqlite3_column_bytes(entries_.get(), 0))),
                       std::move(*value)});
    }
    if (result != SQLITE_DONE) reportFailure("cannot list the settings");
    return all;
}

// The -1 makes SQLite read the text up to its terminating zero. The persistent flag tells it that
// the statement will be kept and reused for long.
SqliteStatement SqliteStore::prepare(const char* sql) const {
    sqlite3_stmt* raw = nullptr;
    // The file was checked to take every statement, so this only fails on a broken build.
    if (sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) != SQLITE_OK)
        throw std::logic_error(std::string("settings store: cannot prepare statement: ") + sqlite3_errmsg(db_.get()));
    return SqliteStatement(raw);
}

// An absent key, a failed read and an unknown kind all give nullopt, so the getters return their
// default for each. The value is copied out before the statement is reset on leaving.
std::optional<SettingsStore::Value> SqliteStore::lookup(const std::string& key) const {
    const StatementUse use(get_.get());
    bindText(get_.get(), 1, key);
    const int result = sqlite3_step(get_.get());
    if (result == SQLITE_ROW) return readValue(get_.get(), 0, 1);
    if (result != SQLITE_DONE) reportFailure("cannot read " + key);
    return std::nullopt;
}

// For a string, the binding points into value itself. The setters pass a temporary made for this
// call, which lives until write returns and so outlasts the step.
void SqliteStore::write(const std::string& key, const Value& value) {
    sqlite3_stmt* statement = set_.get();
    const StatementUse use(statement);
    bindText(statement, 1, key);
    std::visit(
        [statement](const auto& held) {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, std::int32_t>) {
                sqlite3_bind_int(statement, 2, static_cast<int>(Kind::Int));
                sqlite3_bind_int(statement, 3, held);
            } else if constexpr (std::is_same_v<T, float>) {
                // A double holds every float exactly, so the same float reads back.
                sqlite3_bind_int(statement, 2, static_cast<int>(Kind::Float));
                // NaN is saved as NULL here, but the kind still says Float, which is how readValue
                // knows to turn it back into NaN.
                sqlite3_bind_double(statement, 3, static_cast<double>(held));
            } else {
                sqlite3_bind_int(statement, 2, static_cast<int>(Kind::String));
                bindText(statement, 3, held);
            }
        },
        value);
    // Outside a transaction each statement commits on its own, synced to disk before it returns.
    if (sqlite3_step(statement) != SQLITE_DONE) reportFailure("cannot save " + key);
}

// SQLite's message describes the latest call on the connection, so this must run right after the
// failed step, before any other call replaces it.
void SqliteStore::reportFailure(const std::string& what) const {
    log_.error("settings store: " + what + " in " + path_ + ": " + sqlite3_errmsg(db_.get()));
}

std::unique_ptr<SettingsStore> openSettingsStore(const std::string& path, Log& log) {
    return std::make_unique<SqliteStore>(path, log);
}

} // namespace tf
