// Who holds a base.
#include "battlefield/Sides.h"

namespace tf {

baseSide baseSideOf(troopSide side) {
    switch (side) {
    case troopSide::player: return baseSide::captured;
    case troopSide::enemy: return baseSide::enemy;
    case troopSide::outlander: return baseSide::outlander;
    }
    return baseSide::neutral; // a value no file should hold; it pairs with no convoy
}

bool sameSide(troopSide convoy, baseSide base) {
    // A convoy holding an unnamed value pairs with nothing, not with the neutral side.
    const baseSide paired = baseSideOf(convoy);
    return paired != baseSide::neutral && paired == base;
}

bool sameType(troopType convoy, baseType base) {
    return (convoy == troopType::ground && base == baseType::ground) ||
           (convoy == troopType::aerial && base == baseType::aerial);
}

std::string_view sideWord(baseSide side) {
    switch (side) {
    case baseSide::captured: return "Player";
    case baseSide::enemy: return "Enemy";
    case baseSide::outlander: return "Outlander";
    case baseSide::neutral: break;
    }
    return "Neutral";
}

std::string_view sideWord(troopSide side) { return sideWord(baseSideOf(side)); }

std::string_view typeWord(baseType type) { return type == baseType::aerial ? "Aerial" : "Ground"; }
std::string_view typeWord(troopType type) { return type == troopType::aerial ? "Aerial" : "Ground"; }

} // namespace tf
