// The music, the small button helpers, the back controls and the loading veil.
#pragma once

namespace tf {

// The music, the small button helpers, the back controls and the loading veil.
void registerMusicAndMenuTypes();

} // namespace tf
