// The one persistent key-value store of both games.
#pragma once

#include "platform/core/Service.h"

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace tf {

// The one persistent key-value store of both games. Values are 32-bit ints, floats or strings;
// an absent key, or one read as another type than it holds, reads 0, 0.0 or "".
class SettingsStore : public Service {
public:
    using Value = std::variant<std::int32_t, float, std::string>;
    struct Entry {
        std::string key;
        Value value;
    };

    virtual std::int32_t getInt(const std::string& key) const = 0;
    virtual float getFloat(const std::string& key) const = 0;
    virtual std::string getString(const std::string& key) const = 0;
    // Each set is durable when it returns.
    virtual void setInt(const std::string& key, std::int32_t value) = 0;
    virtual void setFloat(const std::string& key, float value) = 0;
    virtual void setString(const std::string& key, const std::string& value) = 0;
    virtual bool hasKey(const std::string& key) const = 0;
    virtual void deleteAll() = 0;
    // Every key in key order, for the state dump.
    virtual std::vector<Entry> entries() const = 0;
};

class Log;

// The store kept in the file at path (":memory:" keeps nothing); a damaged file is moved aside
// and reported to the log.
std::unique_ptr<SettingsStore> openSettingsStore(const std::string& path, Log& log);

} // namespace tf
