// Remembers which pairs touched in the previous step.
#pragma once

#include <compare>
#include <cstdint>
#include <vector>

namespace tf {

// Remembers which pairs touched in the previous step, so a contact is reported once when it
// starts and again only after the two have been apart. Members are numbers that stay the same
// while a collider or body is in the world.
class ContactTracker {
public:
    struct Pair {
        std::uint64_t first = 0;
        std::uint64_t second = 0;
        auto operator<=>(const Pair&) const = default;
    };

    // Takes this step's touching pairs (either way round, repeats allowed) and returns those that
    // did not touch in the previous step, in ascending order.
    std::vector<Pair> advance(std::vector<Pair> touching);
    // A member that left the world touches nothing any more.
    void forget(std::uint64_t member);

    static Pair ordered(std::uint64_t a, std::uint64_t b) { return a < b ? Pair{a, b} : Pair{b, a}; }

private:
    std::vector<Pair> touching_; // ascending
};

} // namespace tf
