// The castle battle's reflected types.
#include "castle/CastleTypes.h"

#include "castle/Castle.h"
#include "castle/CastleState.h"
#include "castle/Character.h"
#include "castle/CharacterManager.h"
#include "castle/EnemySpawner.h"
#include "platform/scene/TypeRegistry.h"

namespace tf {

void registerCastleTypes() {
    TypeRegistry& registry = TypeRegistry::instance();
    registry.addComponent<EnemySpawner>("EnemySpawner");
    registry.addComponent<Castle>("Castle");
    registry.addComponent<Character>("Character");
    registry.addComponent<CharacterManager>("CharacterManager");

    // Dumped under the names of the classes that own them.
    registry.addShared<CharacterManager>("CharacterManager");
    registry.addShared<BattleOutcome>("Manager");
    registry.addShared<TouchModes>("Mobile");
    registry.addShared<CameraSpeeds>("CamController");
    registry.addShared<SettingsPanel>("Settings");
}

} // namespace tf
