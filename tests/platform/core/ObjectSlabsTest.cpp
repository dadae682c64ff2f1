// Tests of the object slabs.
#include "platform/core/ObjectSlabs.h"

#include "platform/core/Component.h"
#include "platform/core/Entity.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <barrier>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <thread>
#include <utility>
#include <vector>

namespace tf {
namespace {

std::uintptr_t addressOf(const void* p) { return reinterpret_cast<std::uintptr_t>(p); }

// More blocks than one slab holds, of sizes that do and do not fill their class, none at all,
// and one too large for any class: every block is whole, on a line of its own start, and apart
// from the rest.
TEST(ObjectSlabs, BlocksAreAlignedAndNeverOverlap) {
    struct Block {
        void* at;
        std::size_t size;
    };
    std::vector<Block> blocks;
    for (const std::size_t size : std::array<std::size_t, 7>{0, 1, 64, 65, 384, 608, 3000})
        for (int i = 0; i < 300; ++i) {
            void* at = ObjectSlabs::allocate(size);
            std::memset(at, 0xab, size);
            blocks.push_back({at, size});
        }
    std::vector<Block> sorted = blocks;
    std::sort(sorted.begin(), sorted.end(), [](const Block& a, const Block& b) { return addressOf(a.at) < addressOf(b.at); });
    for (std::size_t i = 0; i + 1 < sorted.size(); ++i)
        ASSERT_LE(addressOf(sorted[i].at) + std::max<std::size_t>(sorted[i].size, 1), addressOf(sorted[i + 1].at));
#if !defined(__SANITIZE_ADDRESS__)
    for (const Block& b : blocks) {
        if (b.size <= 2048) {
            EXPECT_EQ(addressOf(b.at) % 64, 0u);
        }
    }
#endif
    for (const Block& b : blocks) ObjectSlabs::release(b.at, b.size);
}

TEST(ObjectSlabs, TheLastFreedBlockOfASizeIsTheNextOneGiven) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address checker's build takes every block from the system";
#endif
    void* first = ObjectSlabs::allocate(384);
    void* second = ObjectSlabs::allocate(384);
    void* other = ObjectSlabs::allocate(200);
    ObjectSlabs::release(first, 384);
    ObjectSlabs::release(other, 200);
    // Sizes of one class share the free blocks; other classes keep theirs.
    void* again = ObjectSlabs::allocate(380);
    EXPECT_EQ(again, first);
    void* small = ObjectSlabs::allocate(256);
    EXPECT_EQ(small, other);
    for (auto [p, size] : {std::pair{second, 384}, {again, 380}, {small, 256}})
        ObjectSlabs::release(p, static_cast<std::size_t>(size));
}

// Says which runtime made it, so a block that two threads were handed at once shows.
class Marked : public Component {
public:
    explicit Marked(int madeBy) : side(madeBy) {}
    int side;
};

// A host and a client runtime, each on a thread of its own, make a crowd of entities and
// components at once, round after round, and destroy them again: no object of one is ever an
// object of the other while both are alive, and none is overwritten by the other thread.
TEST(ObjectSlabs, TwoRuntimesOnTwoThreadsMakeAndDestroyAtOnce) {
    constexpr int kRounds = 100;
    constexpr int kCrowd = 400;
    // Per side and round, the addresses of every entity and component alive at the meeting.
    std::array<std::vector<std::vector<std::uintptr_t>>, 2> alive;
    std::array<int, 2> overwritten{};
    std::barrier meet(2);
    auto play = [&](int side) {
        test::TestRuntime t;
        for (int round = 0; round < kRounds; ++round) {
            std::vector<Entity*> crowd;
            std::vector<std::uintptr_t>& seen = alive[side].emplace_back();
            for (int i = 0; i < kCrowd; ++i) {
                Entity& entity = t->scene().createEntity("Crowd");
                const Marked& mark = entity.addComponent<Marked>(side);
                crowd.push_back(&entity);
                seen.push_back(addressOf(&entity));
                seen.push_back(addressOf(&mark));
            }
            meet.arrive_and_wait(); // both crowds are alive here
            t.frames(1);
            for (const Entity* entity : crowd)
                if (entity->getComponent<Marked>()->side != side) ++overwritten[side];
            for (Entity* entity : crowd) entity->destroy();
            t.frames(1);
            meet.arrive_and_wait(); // and both are gone before the next round
        }
    };
    std::thread host(play, 0);
    std::thread client(play, 1);
    host.join();
    client.join();

    EXPECT_EQ(overwritten, (std::array<int, 2>{0, 0}));
    ASSERT_EQ(alive[0].size(), static_cast<std::size_t>(kRounds));
    ASSERT_EQ(alive[1].size(), static_cast<std::size_t>(kRounds));
    for (int round = 0; round < kRounds; ++round) {
        std::vector<std::uintptr_t> a = alive[0][round];
        std::vector<std::uintptr_t> b = alive[1][round];
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        std::vector<std::uintptr_t> shared;
        std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(shared));
        EXPECT_TRUE(shared.empty()) << "round " << round << ": " << shared.size() << " objects on both sides";
    }
}

TEST(ObjectSlabs, BlocksFreedOnAnotherThreadOrLeftByAnEndedOneAreGivenAgain) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address checker's build takes every block from the system";
#endif
    // No entity or component is this large, so its class holds this test's blocks only.
    constexpr std::size_t kSize = 1900;
    constexpr int kBlocks = 50; // more than one slab of the class holds

    // Made on one thread, freed on this one: they join this thread's lists.
    std::vector<void*> made(kBlocks);
    std::thread([&] {
        for (void*& block : made) block = ObjectSlabs::allocate(kSize);
    }).join();
    for (void* block : made) ObjectSlabs::release(block, kSize);
    void* again = ObjectSlabs::allocate(kSize);
    EXPECT_EQ(again, made.back());
    std::memset(again, 0xcd, kSize);
    ObjectSlabs::release(again, kSize);

    // What a thread leaves free when it ends goes to the next thread short of the class.
    std::vector<void*> left(kBlocks);
    std::thread([&] {
        for (void*& block : left) block = ObjectSlabs::allocate(kSize);
        for (void* block : left) ObjectSlabs::release(block, kSize);
    }).join();
    void* taken = nullptr;
    std::thread([&] {
        taken = ObjectSlabs::allocate(kSize);
        std::memset(taken, 0xcd, kSize);
        ObjectSlabs::release(taken, kSize);
    }).join();
    EXPECT_EQ(taken, left.back());
}

} // namespace
} // namespace tf
