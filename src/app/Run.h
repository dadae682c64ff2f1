// Boots a runtime for the command line, runs it and writes the dumps; returns the exit code.
#pragma once

#include "app/CommandLine.h"

namespace tf {

// Boots a runtime for the command line, runs it and writes the dumps; returns the exit code.
int run(const CommandLine& commandLine);

} // namespace tf
