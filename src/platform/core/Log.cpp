// The platform log: plain lines and errors.
#include "platform/core/Log.h"

#include <cstdio>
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

// Searches the stored text without the "error: " prefix; an empty text matches as soon as one line
// exists.
bool Log::contains(std::string_view text) const {
    for (const Line& line : lines_)
        if (line.text.find(text) != std::string::npos) return true;
    return false;
}

std::string Log::format(const Line& line) {
    return line.level == Level::Error ? "error: " + line.text : line.text;
}

std::string Log::printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7f) {
            out += c;
            continue;
        }
        char escaped[5];
        std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
        out += escaped;
    }
    return out;
}

void Log::write(Level level, std::string_view text) {
    if (lines_.size() == kKeptLines) lines_.pop_front();
    lines_.push_back({level, printable(text)});
    const std::string formatted = format(lines_.back());
    if (!quiet_) std::cerr << formatted << '\n';
    if (file_.is_open()) file_ << formatted << '\n' << std::flush;
}

} // namespace tf
