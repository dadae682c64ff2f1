// Makes the one music player of the run, from the first scene that wants music.
#include "frontend/musicPlayerAlwaysAlive.h"

#include "platform/core/Entity.h"
#include "platform/core/Runtime.h"

namespace tf {

void musicPlayerAlwaysAlive::reflect(Reflector<musicPlayerAlwaysAlive>& r) {
    r.field("musicPlayerObject", &musicPlayerAlwaysAlive::musicPlayerObject);
}

void musicPlayerAlwaysAlive::onCreate() {
    bool& made = runtime().shared<musicPlayerAlwaysAlive>().initFirstInstance;
    if (made) return;
    // Raised before the player is made, so a failed instantiate is not tried again.
    made = true;
    Entity* player = instantiate(runtime(), musicPlayerObject, transform().position(), transform().rotation());
    if (!player) return;
    player->setName("musicPlayerStatic");
    player->keepAcrossLoads();
}

} // namespace tf
