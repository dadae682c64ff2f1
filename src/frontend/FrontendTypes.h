// The front end's reflected types.
#pragma once

namespace tf {

// Registers the menus, results panel, HUD, rank, music, back controls and loading veil, and
// their shared values.
void registerFrontendTypes();

} // namespace tf
