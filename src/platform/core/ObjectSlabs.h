// Where entities and components live.
#pragma once

#include <cstddef>

namespace tf {

// Where entities and components live. They come and go by the thousand (a convoy is seven
// entities and ten components), so they are cut from slabs by size class and reused last freed
// first: a new object lands where the last one of its size left the cache warm, and the objects
// a frame pass walks sit close together. Memory goes back to the slabs, never to the system.
// Every thread has free lists of its own, so runtimes on several threads (host and client of a
// network test) make and destroy at once without a lock; an object may be destroyed on another
// thread than the one that made it, and what a thread leaves free when it ends goes to the
// threads after it. Under the address checker every object comes from the system instead, so
// a use after free is still caught.
class ObjectSlabs {
public:
    static void* allocate(std::size_t size);
    static void release(void* object, std::size_t size) noexcept;
};

// A base whose objects come from the slabs; deleting through a base with a virtual destructor
// hands back the size of the whole object.
class FromObjectSlabs {
public:
    static void* operator new(std::size_t size) { return ObjectSlabs::allocate(size); }
    static void operator delete(void* object, std::size_t size) noexcept { ObjectSlabs::release(object, size); }
};

} // namespace tf
