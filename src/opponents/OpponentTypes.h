#pragma once

namespace tf {

void registerOpponentTypes();

} // namespace tf
