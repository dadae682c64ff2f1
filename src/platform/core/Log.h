// The platform log: plain lines and errors.
#pragma once

#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace tf {

// The platform log: plain lines and errors. Every line is kept so the state dump
// and tests can read it back.
class Log {
public:
    enum class Level { Info, Error };
    struct Line {
        Level level;
        std::string text;
    };

    void info(std::string_view text);
    void error(std::string_view text);

    void setQuiet(bool quiet) { quiet_ = quiet; }
    // Opens (truncates) a file that receives every line so far and from now on; false when it
    // cannot be opened.
    bool openFile(const std::string& path);

    const std::vector<Line>& lines() const { return lines_; }
    bool contains(std::string_view text) const;
    // A line as it reads in the dump and in files: errors carry an "error: " prefix.
    static std::string format(const Line& line);

private:
    void write(Level level, std::string_view text);

    std::vector<Line> lines_;
    bool quiet_ = false;
    std::ofstream file_;
};

} // namespace tf
