// Where entities and components live.
#include "platform/core/ObjectSlabs.h"

#include <array>
#include <cstdlib>
#include <new>

namespace tf {

namespace {

// Cache-line sized steps keep every object on a line of its own start.
constexpr std::size_t kGrain = 64;
constexpr std::size_t kClasses = 33; // class n holds n lines: objects up to 2 KiB; larger ones are rare
constexpr std::size_t kSlabBytes = 64 * 1024;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kUseSlabs = false;
#else
constexpr bool kUseSlabs = true;
#endif

struct FreeBlock {
    FreeBlock* next;
};

std::array<FreeBlock*, kClasses> freeBlocks{};

// Size 0 asks for a block all the same, as new does.
std::size_t sizeClassOf(std::size_t size) { return size == 0 ? 1 : (size + kGrain - 1) / kGrain; }

// Cuts a new slab into blocks of the class; returns the first, keeps the rest free.
void* newSlab(std::size_t sizeClass) {
    const std::size_t block = sizeClass * kGrain;
    const std::size_t count = kSlabBytes / block;
    auto* slab = static_cast<char*>(std::aligned_alloc(kGrain, block * count));
    if (!slab) throw std::bad_alloc();
    // Pushed last to first, so the slab is handed out front to back.
    for (std::size_t i = count - 1; i > 0; --i) {
        auto* free = reinterpret_cast<FreeBlock*>(slab + i * block);
        free->next = freeBlocks[sizeClass];
        freeBlocks[sizeClass] = free;
    }
    return slab;
}

} // namespace

void* ObjectSlabs::allocate(std::size_t size) {
    const std::size_t sizeClass = sizeClassOf(size);
    if (!kUseSlabs || sizeClass >= kClasses) return ::operator new(size);
    if (FreeBlock* free = freeBlocks[sizeClass]) {
        freeBlocks[sizeClass] = free->next;
        return free;
    }
    return newSlab(sizeClass);
}

void ObjectSlabs::release(void* object, std::size_t size) noexcept {
    const std::size_t sizeClass = sizeClassOf(size);
    if (!kUseSlabs || sizeClass >= kClasses) {
        ::operator delete(object);
        return;
    }
    auto* free = static_cast<FreeBlock*>(object);
    free->next = freeBlocks[sizeClass];
    freeBlocks[sizeClass] = free;
}

} // namespace tf
