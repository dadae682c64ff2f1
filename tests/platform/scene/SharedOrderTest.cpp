// The order the registry lists shared values in, which is the order of the state dump.
#include "platform/scene/TypeRegistry.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace tf {
namespace {

template <int N>
struct Values {
    int value = N;
    static void reflect(Reflector<Values>& r) { r.field("value", &Values::value); }
};

std::vector<std::string> namesOf(const TypeRegistry& registry) {
    std::vector<std::string> names;
    for (const TypeInfo* info : registry.sharedTypes()) names.push_back(info->name);
    return names;
}

TypeRegistry registryOfFour() {
    TypeRegistry registry;
    registry.addShared<Values<1>>("A");
    registry.addShared<Values<2>>("B");
    registry.addShared<Values<3>>("C");
    registry.addShared<Values<4>>("D");
    return registry;
}

TEST(SharedOrder, NamedValuesTakeTheGivenOrderInTheirOwnPlaces) {
    TypeRegistry registry = registryOfFour();
    EXPECT_EQ(namesOf(registry), (std::vector<std::string>{"A", "B", "C", "D"}));
    registry.orderShared({"D", "B"});
    EXPECT_EQ(namesOf(registry), (std::vector<std::string>{"A", "D", "C", "B"}));
    registry.orderShared({"C", "A", "B", "D"});
    EXPECT_EQ(namesOf(registry), (std::vector<std::string>{"C", "A", "B", "D"}));
}

TEST(SharedOrder, AnUnknownOrRepeatedNameIsRefusedAndChangesNothing) {
    TypeRegistry registry = registryOfFour();
    EXPECT_THROW(registry.orderShared({"B", "E"}), std::logic_error);
    EXPECT_THROW(registry.orderShared({"B", "A", "B"}), std::logic_error);
    EXPECT_EQ(namesOf(registry), (std::vector<std::string>{"A", "B", "C", "D"}));
}

} // namespace
} // namespace tf
