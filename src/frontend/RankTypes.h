// Registers the rank and experience components.
#pragma once

namespace tf {

void registerRankTypes();

} // namespace tf
