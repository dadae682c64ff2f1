// Boots a runtime with every platform service wired up, and registers every reflected type.
#pragma once

#include "platform/core/Runtime.h"

#include <memory>
#include <string>

namespace tf {

struct BootOptions {
    Runtime::Options runtime;
    // ":memory:" keeps nothing between runs (tests); otherwise the store file.
    std::string storePath = ":memory:";
    bool quiet = false;
};

// Registers every reflected type of the program; safe to call more than once.
void registerAllTypes();

// A runtime with the platform services wired up: assets and scene files, input, the store.
std::unique_ptr<Runtime> bootRuntime(const BootOptions& options);

} // namespace tf
