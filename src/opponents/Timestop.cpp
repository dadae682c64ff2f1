// Holds the game still for as long as it is active.
#include "opponents/Timestop.h"

#include "platform/core/Runtime.h"

namespace tf {

void Timestop::reflect(Reflector<Timestop>&) {}

void Timestop::onUpdate() { runtime().time().setTimeScale(0.0f); }

} // namespace tf
