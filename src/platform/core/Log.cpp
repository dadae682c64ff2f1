// The platform log: plain lines and errors.
#include "platform/core/Log.h"

#include <iostream>

namespace tf {

void Log::info(std::string_view text) { write(Level::Info, text); }
void Log::error(std::string_view text) { write(Level::Error, text); }

bool Log::openFile(const std::string& path) {
    file_.open(path, std::ios::out | std::ios::trunc);
    // Lines logged before the file was named still belong in it.
    for (const Line& line : lines_) file_ << format(line) << '\n';
    file_ << std::flush;
    return file_.is_open();
}

bool Log::contains(std::string_view text) const {
    for (const Line& line : lines_)
        if (line.text.find(text) != std::string::npos) return true;
    return false;
}

std::string Log::format(const Line& line) {
    return line.level == Level::Error ? "error: " + line.text : line.text;
}

void Log::write(Level level, std::string_view text) {
    lines_.push_back({level, std::string(text)});
    const std::string formatted = format(lines_.back());
    if (!quiet_) std::cerr << formatted << '\n';
    if (file_.is_open()) file_ << formatted << '\n' << std::flush;
}

} // namespace tf
