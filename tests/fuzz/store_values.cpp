// Fuzzes the settings store on a database file of any bytes: opening, checking, decoding every
// value, and writing over them.
#include "FuzzRuntime.h"

#include "platform/core/Log.h"
#include "platform/store/SqliteStore.h"

#include <filesystem>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tf;
    const std::filesystem::path dir = fuzz::scratch() / "store";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string path = fuzz::writeScratch("store/settings.db", fuzz::bytesOf(data, size));
    Log log;
    log.setQuiet(true);
    SqliteStore store(path, log);
    for (const SettingsStore::Entry& entry : store.entries()) {
        store.getInt(entry.key);
        store.getFloat(entry.key);
        store.getString(entry.key);
        store.hasKey(entry.key);
    }
    store.setInt("fuzz", 1);
    store.setFloat("fuzz", 2.5f);
    store.setString("fuzz", "three");
    return 0;
}
