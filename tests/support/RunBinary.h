// Runs the twofronts binary as a player would and collects what it prints.
#pragma once

#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace tf::test {

struct BinaryRun {
    int exitCode;
    std::string output; // stdout and stderr together
};

// `environment` goes before the binary on the shell line, e.g. "env -u DISPLAY".
inline BinaryRun runBinary(const std::string& arguments, const std::string& environment = "") {
    const std::string command = environment + " " + std::string(TWOFRONTS_BINARY) + " " + arguments + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    std::string output;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
    const int status = ::pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

} // namespace tf::test
