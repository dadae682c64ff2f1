// Registers the castle battle's components and shared values.
#pragma once

namespace tf {

void registerCastleTypes();

} // namespace tf
