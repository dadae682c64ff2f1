// The platform log: plain lines and errors.
#pragma once

#include <cstddef>
#include <deque>
#include <fstream>
#include <string>
#include <string_view>

namespace tf {

// The platform log: plain lines and errors. The latest lines are kept so the state dump and
// tests can read them back; every line goes to stderr and to the log file as it comes.
class Log {
public:
    enum class Level { Info, Error };
    struct Line {
        Level level;
        std::string text;
    };
    // Far more than any normal run logs, so its dump holds every line; a long bot run keeps
    // only its tail in memory.
    static constexpr std::size_t kKeptLines = 10000;

    void info(std::string_view text);
    void error(std::string_view text);

    void setQuiet(bool quiet) { quiet_ = quiet; }
    // Opens (truncates) a file that receives the kept lines so far and every line from now on;
    // false when it cannot be opened.
    bool openFile(const std::string& path);

    // The last kKeptLines lines, oldest first.
    const std::deque<Line>& lines() const { return lines_; }
    bool contains(std::string_view text) const;
    // A line as it reads in the dump and in files: errors carry an "error: " prefix.
    static std::string format(const Line& line);
    // The text with control characters (a newline, an escape) written as \xNN, so that text
    // from a file stays on one line and cannot steer the terminal.
    static std::string printable(std::string_view text);

private:
    void write(Level level, std::string_view text);

    std::deque<Line> lines_;
    bool quiet_ = false;
    std::ofstream file_;
};

} // namespace tf
