// A castle falling at 0 lives.
#include "castle/Castle.h"

#include "castle/CastleState.h"
#include "platform/core/Entity.h"
#include "platform/core/Runtime.h"

namespace tf {

void Castle::reflect(Reflector<Castle>& r) { r.field("lives", &Castle::lives).field("size", &Castle::size); }

void Castle::onUpdate() {
    const BattleOutcome& outcome = runtime().shared<BattleOutcome>();
    if (lives <= 0.0f && !outcome.victory && !outcome.gameOver) {
        lives = 0.0f;
        entity().destroy();
    }
}

} // namespace tf
