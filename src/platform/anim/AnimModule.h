// The animation module's registration and its service.
#pragma once

namespace tf {

class Runtime;

void registerAnimTypes();
void addAnimation(Runtime& runtime);

} // namespace tf
