// The numbers appended to base and convoy names; each range includes both ends.
#include "battlefield/EntityNames.h"

#include "platform/core/Random.h"

namespace tf {

// The upper end of range is exclusive, hence the + 1: a highest of 999 can yield 999 itself.
int drawNameNumber(Random& random, int highest) { return random.range(1, highest + 1); }

std::string baseEntityName(std::string_view sideWord, std::string_view typeWord, int number) {
    std::string name = "__";
    name.append(sideWord).append(typeWord).append("Base_").append(std::to_string(number));
    return name;
}

std::string convoyEntityName(std::string_view sideWord, std::string_view typeWord, int number) {
    std::string name(sideWord);
    name.append(typeWord).append("Troop_").append(std::to_string(number));
    return name;
}

} // namespace tf
