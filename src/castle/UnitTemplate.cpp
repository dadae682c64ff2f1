// Reading a unit template's pose and fighting values from a scratch copy.
#include "castle/UnitTemplate.h"

#include "castle/Character.h"
#include "platform/core/EntityBatch.h"

namespace tf {

std::optional<UnitTemplateFacts> readUnitTemplate(Runtime& runtime, const TemplateRef& unit) {
    if (!unit) return std::nullopt;
    EntityBatch scratch(runtime);
    const Entity& root = unit->buildInto(scratch, nullptr);
    UnitTemplateFacts facts;
    facts.rotation = root.transform().localRotation();
    if (const Character* character = root.getComponentInChildren<Character>()) {
        facts.hasCharacter = true;
        facts.damage = character->damage;
        facts.lives = character->lives;
    }
    return facts;
}

} // namespace tf
