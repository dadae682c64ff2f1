// Where the settings file lives.
#pragma once

#include <string>

namespace tf {

// Where the settings file lives: DIR/settings.db for a data-dir override, else the user's
// XDG data folder ($XDG_DATA_HOME, falling back to ~/.local/share) under twofronts/.
std::string defaultStorePath(const std::string& dataDirOverride);

} // namespace tf
