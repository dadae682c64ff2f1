#pragma once

namespace tf {

void registerRankTypes();

} // namespace tf
