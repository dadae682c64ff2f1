// Registers the commanders, the waves and the referee.
#pragma once

namespace tf {

void registerOpponentTypes();

} // namespace tf
