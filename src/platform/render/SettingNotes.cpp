// One log line per unhonoured render setting and value.
#include "platform/render/SettingNotes.h"

#include "platform/core/Log.h"

namespace tf {

void SettingNotes::note(std::string_view setting, std::string line) {
    const auto it = told_.find(setting);
    if (line.empty()) {
        if (it != told_.end()) told_.erase(it);
        return;
    }
    if (it != told_.end() && it->second == line) return;
    log_.info(line);
    told_.insert_or_assign(std::string(setting), std::move(line));
}

} // namespace tf
