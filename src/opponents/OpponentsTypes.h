// The opponents' reflected types.
#pragma once

namespace tf {

// Registers the commanders, waves, referee and the boards' decorative and camera helpers, and
// their shared values.
void registerOpponentsTypes();

} // namespace tf
