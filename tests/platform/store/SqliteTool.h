// The sqlite3 command-line tool, to look at store files from outside the game.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace tf::test {

// The sqlite3 command-line tool, to look at store files from outside the game.
inline bool sqliteToolInstalled() { return std::system("command -v sqlite3 >/dev/null 2>&1") == 0; }

struct ToolRun {
    int status = -1;
    std::string output; // stdout and stderr together
};

// Paths and SQL must not hold single quotes; the tests' own never do.
inline ToolRun runSqliteTool(const std::string& path, const std::string& sql) {
    const std::string command = "sqlite3 -batch '" + path + "' '" + sql + "' 2>&1";
    ToolRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) run.output += buffer;
    run.status = pclose(pipe);
    return run;
}

} // namespace tf::test
