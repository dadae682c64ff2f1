// Where the settings file lives.
#include "platform/store/StorePath.h"

#include <cstdlib>
#include <filesystem>

namespace tf {

namespace {

constexpr const char* fileName = "settings.db";

// An unset or empty variable means "not given"; XDG folders must also be absolute to count.
std::filesystem::path fromEnv(const char* name, bool mustBeAbsolute) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return {};
    std::filesystem::path path(value);
    if (mustBeAbsolute && !path.is_absolute()) return {};
    return path;
}

} // namespace

std::string defaultStorePath(const std::string& dataDirOverride) {
    if (!dataDirOverride.empty()) return (std::filesystem::path(dataDirOverride) / fileName).string();
    std::filesystem::path dataHome = fromEnv("XDG_DATA_HOME", true);
    if (dataHome.empty()) {
        const std::filesystem::path home = fromEnv("HOME", false);
        // With no home at all, fall back to a twofronts folder where the game was started.
        if (!home.empty()) dataHome = home / ".local" / "share";
    }
    return (dataHome / "twofronts" / fileName).string();
}

} // namespace tf
