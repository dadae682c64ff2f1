// Remembers which pairs touched in the previous step.
#include "platform/physics/ContactTracker.h"

#include <algorithm>
#include <iterator>

namespace tf {

std::vector<ContactTracker::Pair> ContactTracker::advance(std::vector<Pair> touching) {
    for (Pair& p : touching) p = ordered(p.first, p.second);
    // Both the duplicate removal and the set difference rely on sorted input.
    std::sort(touching.begin(), touching.end());
    touching.erase(std::unique(touching.begin(), touching.end()), touching.end());
    std::vector<Pair> started;
    std::set_difference(touching.begin(), touching.end(), touching_.begin(), touching_.end(),
                        std::back_inserter(started));
    touching_ = std::move(touching);
    return started;
}

void ContactTracker::forget(std::uint64_t member) {
    // Erasing keeps the remaining pairs ascending, as the next advance needs.
    std::erase_if(touching_, [member](const Pair& p) { return p.first == member || p.second == member; });
}

} // namespace tf
