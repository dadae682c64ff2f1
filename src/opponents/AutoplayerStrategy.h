// What the player-side bot knows of one base when it decides.
#pragma once

#include "battlefield/Sides.h"

#include <glm/glm.hpp>

#include <optional>
#include <vector>

namespace tf {

// What the player-side bot knows of one base when it decides.
struct BaseView {
    int id = 0; // index into the board's list
    baseSide side = baseSide::neutral;
    baseType type = baseType::ground;
    int garrison = 0;
    int capacity = 0;
    int fortification = 1;
    float production = 0.0f; // units per second
    glm::vec2 at{0.0f};      // x and z on the board
    std::vector<int> reach;  // ids a ground convoy from here can drive to
    float incoming = 0.0f;   // defenders the player's convoys on their way here will remove
};

struct BotOrder {
    int from = 0;
    int to = 0;
    bool whole = false; // the whole garrison, else half
};

// A patient attacker: it strikes a base only when the garrisons that reach it can take it
// together with a margin, sends the biggest share first (the rest follow at later thoughts,
// counted as on their way), prefers cheap and close targets and the computer sides' bases over
// neutral ones; when nothing can be taken, full garrisons gather where the next capture is
// cheapest, or else wear down the hostile base they hurt most.
std::optional<BotOrder> chooseOrder(const std::vector<BaseView>& board);

// Defenders of the target that a convoy of the given type and size removes on arrival.
float defendersRemoved(troopType convoy, int units, const BaseView& target);

} // namespace tf
