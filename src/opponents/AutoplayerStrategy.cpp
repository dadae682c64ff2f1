// What the player-side bot knows of one base when it decides.
#include "opponents/AutoplayerStrategy.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tf {

namespace {

constexpr float kGroundSpeed = 1.0f; // convoy speeds, board units per second
constexpr float kAerialSpeed = 2.0f;
constexpr float kMargin = 1.2f; // defenders to remove = expected x margin + spare
constexpr float kSpare = 1.5f;
constexpr int kSmallestSource = 4;

troopType convoyTypeOf(const BaseView& base) {
    return base.type == baseType::aerial ? troopType::aerial : troopType::ground;
}

bool canReach(const BaseView& from, const BaseView& to) {
    return from.type == baseType::aerial || std::find(from.reach.begin(), from.reach.end(), to.id) != from.reach.end();
}

float travelSeconds(const BaseView& from, const BaseView& to) {
    const float speed = from.type == baseType::aerial ? kAerialSpeed : kGroundSpeed;
    return glm::distance(from.at, to.at) / speed;
}

// Defenders left to remove when a convoy from `from` arrives: the garrison grows meanwhile
// (up to its capacity), less what is already on its way.
float defendersOnArrival(const BaseView& from, const BaseView& to) {
    float grown = static_cast<float>(to.garrison) + to.production * travelSeconds(from, to);
    if (to.capacity > 0) grown = std::min(grown, static_cast<float>(std::max(to.capacity, to.garrison)));
    return grown - to.incoming;
}

bool usableSource(const BaseView& base) { return base.side == baseSide::captured && base.garrison >= kSmallestSource; }

std::optional<BotOrder> bestAttack(const std::vector<BaseView>& board) {
    std::optional<BotOrder> best;
    float bestCost = std::numeric_limits<float>::max();
    for (const BaseView& to : board) {
        if (to.side == baseSide::captured) continue;
        const BaseView* lead = nullptr;
        float pool = 0.0f;
        for (const BaseView& from : board) {
            if (!usableSource(from) || !canReach(from, to)) continue;
            const float removed = defendersRemoved(convoyTypeOf(from), from.garrison, to);
            pool += removed;
            if (!lead || removed > defendersRemoved(convoyTypeOf(*lead), lead->garrison, to)) lead = &from;
        }
        if (!lead) continue;
        const float defenders = defendersOnArrival(*lead, to);
        if (defenders < 0.0f) continue; // enough is on its way already
        const float wanted = defenders * kMargin + kSpare;
        if (pool < wanted) continue;
        const bool half = defendersRemoved(convoyTypeOf(*lead), lead->garrison / 2, to) >= wanted;
        // Cheap, close and hostile first: taking a computer side's base also stops its growth.
        float cost = wanted * static_cast<float>(to.fortification) + travelSeconds(*lead, to);
        if (to.side != baseSide::neutral) cost *= 0.8f;
        if (cost < bestCost) {
            bestCost = cost;
            best = BotOrder{lead->id, to.id, !half};
        }
    }
    return best;
}

// Units a base would have to hold to take `to` alone.
float unitsNeeded(const BaseView& from, const BaseView& to) {
    return defendersOnArrival(from, to) / defendersRemoved(convoyTypeOf(from), 1, to);
}

// When nothing can be taken, full garrisons stop growing; they gather instead in the friendly
// base best placed against the cheapest hostile base, which then outgrows its capacity.
std::optional<BotOrder> bestGathering(const std::vector<BaseView>& board) {
    const BaseView* rally = nullptr;
    float rallyNeed = std::numeric_limits<float>::max();
    for (const BaseView& from : board) {
        if (from.side != baseSide::captured) continue;
        for (const BaseView& to : board) {
            if (to.side == baseSide::captured || !canReach(from, to)) continue;
            const float need = unitsNeeded(from, to) - static_cast<float>(from.garrison);
            if (need < rallyNeed) {
                rallyNeed = need;
                rally = &from;
            }
        }
    }
    if (!rally) return std::nullopt;
    for (const BaseView& from : board) {
        if (!usableSource(from) || from.id == rally->id || from.garrison < from.capacity || !canReach(from, *rally)) continue;
        // Tanks bring only half into an air base, and planes into a ground one.
        if (from.type != rally->type) continue;
        return BotOrder{from.id, rally->id, true};
    }
    return std::nullopt;
}

// A full garrison that can neither take nor gather wears down the hostile base where it
// removes the largest share of defenders, instead of letting its growth go to waste.
std::optional<BotOrder> bestWearing(const std::vector<BaseView>& board) {
    std::optional<BotOrder> best;
    float bestShare = 0.0f;
    for (const BaseView& from : board) {
        if (!usableSource(from) || from.garrison < from.capacity) continue;
        for (const BaseView& to : board) {
            if (to.side == baseSide::captured || !canReach(from, to)) continue;
            const float share = defendersRemoved(convoyTypeOf(from), from.garrison, to) / std::max(1.0f, defendersOnArrival(from, to));
            if (share > bestShare) {
                bestShare = share;
                best = BotOrder{from.id, to.id, true};
            }
        }
    }
    return best;
}

} // namespace

float defendersRemoved(troopType convoy, int units, const BaseView& target) {
    const bool sameKind = (convoy == troopType::aerial) == (target.type == baseType::aerial);
    // In float, so that an extreme fortification cannot overflow the product.
    const float defence = (sameKind ? 1.0f : 2.0f) * static_cast<float>(std::max(1, target.fortification));
    return static_cast<float>(units) / defence;
}

std::optional<BotOrder> chooseOrder(const std::vector<BaseView>& board) {
    if (std::optional<BotOrder> attack = bestAttack(board)) return attack;
    if (std::optional<BotOrder> gathering = bestGathering(board)) return gathering;
    return bestWearing(board);
}

} // namespace tf
