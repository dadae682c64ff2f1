// The settings store kept in one SQLite file, every set committed on its own.
#pragma once

#include "platform/core/Log.h"
#include "platform/store/SettingsStore.h"
#include "platform/store/SqliteHandles.h"

#include <optional>
#include <string>

namespace tf {

// The settings store kept in one SQLite file, every set committed on its own.
class SqliteStore final : public SettingsStore {
public:
    // path is a file (parent folders are made) or ":memory:". A bad file is moved aside, see openStoreFile.
    SqliteStore(const std::string& path, Log& log);

    std::int32_t getInt(const std::string& key) const override;
    float getFloat(const std::string& key) const override;
    std::string getString(const std::string& key) const override;
    void setInt(const std::string& key, std::int32_t value) override;
    void setFloat(const std::string& key, float value) override;
    void setString(const std::string& key, const std::string& value) override;
    bool hasKey(const std::string& key) const override;
    void deleteAll() override;
    std::vector<Entry> entries() const override;

    // The file in use, or ":memory:" when the asked-for file could not be used.
    const std::string& path() const { return path_; }

private:
    SqliteStatement prepare(const char* sql) const;
    std::optional<Value> lookup(const std::string& key) const;
    void write(const std::string& key, const Value& value);
    void reportFailure(const std::string& what) const;

    Log& log_;
    std::string path_;
    SqliteDb db_; // declared before the statements so they are finalized before it closes
    SqliteStatement get_;
    SqliteStatement has_;
    SqliteStatement set_;
    SqliteStatement deleteAll_;
    SqliteStatement entries_;
};

} // namespace tf
