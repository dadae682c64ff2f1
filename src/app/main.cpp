// The twofronts binary: reads the command line and runs it.
#include "app/CommandLine.h"
#include "app/Run.h"

int main(int argc, char** argv) {
    tf::CommandLine commandLine;
    if (const auto exitCode = tf::parseCommandLine(argc, argv, commandLine)) return *exitCode;
    return tf::run(commandLine);
}
