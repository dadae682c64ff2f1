// Test runtimes of the whole game: every service the game boots with.
#include "support/TestRuntime.h"

#include "app/Boot.h"

namespace tf::test {

std::unique_ptr<Runtime> bootTestRuntime(const Runtime::Options& options) {
    BootOptions boot;
    boot.runtime = options;
    boot.quiet = true;
    return bootRuntime(boot);
}

} // namespace tf::test
