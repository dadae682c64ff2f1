// A headless runtime with scene files and input, and a scratch folder, for the fuzz targets.
#pragma once

#include "platform/core/Runtime.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace tf::fuzz {

// A folder of this process, made once with the test templates in it; each input overwrites
// the same files.
const std::filesystem::path& scratch();

// Writes the bytes to a file in the scratch folder and returns its path.
std::string writeScratch(const std::string& name, std::string_view bytes);

// A fresh runtime (so no asset cache carries over between inputs) whose assets folder is the
// scratch folder; the test components are registered.
std::unique_ptr<Runtime> makeRuntime();

inline std::string_view bytesOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

} // namespace tf::fuzz
