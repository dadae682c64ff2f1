// Tests of the object slabs.
#include "platform/core/ObjectSlabs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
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

} // namespace
} // namespace tf
