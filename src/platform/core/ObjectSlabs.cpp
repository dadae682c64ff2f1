// Where entities and components live.
#include "platform/core/ObjectSlabs.h"

#include <array>
#include <cstdlib>
#include <mutex>
#include <new>
#include <type_traits>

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
using FreeLists = std::array<FreeBlock*, kClasses>;

// Each thread cuts and reuses from lists of its own, so runtimes on two threads never share
// one and a make or a destroy takes no lock. Slabs are never given back, so a block freed on
// another thread than the one that cut it is still good memory: it joins the freeing thread's
// lists.
constinit thread_local FreeLists freeBlocks{};

// What the threads that ended left free, for the threads after them to take over.
struct Leftovers {
    std::mutex mutex;
    FreeLists lists{};
};
constinit Leftovers leftovers;
// Threads may still end while the process's statics are being destroyed.
static_assert(std::is_trivially_destructible_v<Leftovers>);

// Hands a thread's free blocks over to the leftovers as the thread ends. Armed when the thread
// cuts its first slab: touching a thread-local with a destructor costs a check, too much for
// every make and destroy.
struct HandOverAtExit {
    bool armed = false;
    ~HandOverAtExit() {
        if (!armed) return;
        const std::lock_guard lock(leftovers.mutex);
        for (std::size_t c = 0; c < kClasses; ++c) {
            FreeBlock* head = freeBlocks[c];
            if (!head) continue;
            FreeBlock* tail = head;
            while (tail->next) tail = tail->next;
            tail->next = leftovers.lists[c];
            leftovers.lists[c] = head;
            freeBlocks[c] = nullptr;
        }
    }
};
thread_local HandOverAtExit handOver;

// Size 0 asks for a block all the same, as new does.
std::size_t sizeClassOf(std::size_t size) { return size == 0 ? 1 : (size + kGrain - 1) / kGrain; }

// Takes over what ended threads left of the class, if anything.
FreeBlock* takeLeftovers(std::size_t sizeClass) {
    const std::lock_guard lock(leftovers.mutex);
    FreeBlock* list = leftovers.lists[sizeClass];
    leftovers.lists[sizeClass] = nullptr;
    return list;
}

// Called when the thread has no free block of the class: takes the leftovers, else cuts a new
// slab into blocks of the class. Returns one block and keeps the rest free.
void* refill(std::size_t sizeClass) {
    handOver.armed = true;
    if (FreeBlock* list = takeLeftovers(sizeClass)) {
        freeBlocks[sizeClass] = list->next;
        return list;
    }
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
    return refill(sizeClass);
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
