// Remembers which names were already reported, so a fault asked about every frame logs once.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace tf {

class ReportOnce {
public:
    // True the first time a name is seen.
    bool first(std::string_view name) {
        if (std::find(seen_.begin(), seen_.end(), name) != seen_.end()) return false;
        seen_.emplace_back(name);
        return true;
    }

private:
    std::vector<std::string> seen_;
};

} // namespace tf
