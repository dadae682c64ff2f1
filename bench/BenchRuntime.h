// A headless runtime for the benchmarks, as the binary makes it, with an empty scene loaded.
#pragma once

#include "app/Boot.h"
#include "platform/core/Runtime.h"

#include <memory>

namespace tf::bench {

// A headless runtime as the binary makes it, with an empty scene loaded.
inline std::unique_ptr<Runtime> emptyRuntime() {
    BootOptions options;
    options.quiet = true;
    options.runtime.assetsDir = TWOFRONTS_ASSETS_DIR;
    return bootRuntime(options);
}

} // namespace tf::bench
