// The log's word on render settings kept as given but not applied so.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace tf {

class Log;

// One line per setting and value: a setting that asks for what the renderer cannot do is told
// once, and again only once it has asked for something else in between.
class SettingNotes {
public:
    explicit SettingNotes(Log& log) : log_(log) {}

    // What the setting now asks and what is done instead; "" when it is honoured.
    void note(std::string_view setting, std::string line);

private:
    Log& log_;
    std::map<std::string, std::string, std::less<>> told_;
};

} // namespace tf
