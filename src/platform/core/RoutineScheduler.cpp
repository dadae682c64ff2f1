// Owns every running routine.
#include "platform/core/RoutineScheduler.h"

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

#include <algorithm>

namespace tf {

namespace {
// Waits end on the frame whose clock reaches them; the slack absorbs summing 1/60 steps.
constexpr double kClockSlack = 1e-9;
} // namespace

// Runs inside the coroutine's own catch handler. Returning from here takes the coroutine to its
// final suspend, so resume finds it done and releases the slot.
void Routine::promise_type::unhandled_exception() {
    if (scheduler) scheduler->reportException(slot);
}

void WaitSeconds::await_suspend(Routine::Handle handle) const {
    handle.promise().scheduler->waitSeconds(handle.promise().slot, seconds);
}

void WaitRealSeconds::await_suspend(Routine::Handle handle) const {
    handle.promise().scheduler->waitRealSeconds(handle.promise().slot, seconds);
}

void WaitNextFrame::await_suspend(Routine::Handle handle) const {
    handle.promise().scheduler->waitNextFrame(handle.promise().slot);
}

// After start the scheduler holds the sole handle to a frame, so the suspended ones are destroyed
// here.
RoutineScheduler::~RoutineScheduler() {
    for (Slot& s : slots_)
        if (s.handle) s.handle.destroy();
}

// An empty routine gives the false id. The others join the front of the owner's chain before they
// first run, so the body can already be stopped through its owner.
RoutineId RoutineScheduler::start(Routine routine, Component* owner) {
    Routine::Handle handle = routine.release();
    if (!handle) return {};
    std::uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.push_back({});
    }
    Slot& slot = slots_[index];
    slot.handle = handle;
    slot.owner = owner;
    handle.promise().scheduler = this;
    handle.promise().slot = index;
    if (owner) {
        slot.olderOfOwner = owner->newestRoutine_;
        if (owner->newestRoutine_ != Component::kNoRoutine) slots_[owner->newestRoutine_].newerOfOwner = index;
        owner->newestRoutine_ = index;
    }
    // Taken before the first run: a routine that ends without waiting has its slot released in
    // resume, and this id is then already stale.
    const RoutineId id{index, slot.generation};
    resume(index);
    return id;
}

// A suspended routine is destroyed at once. A running one is only marked, since destroying a
// coroutine that is not suspended is undefined; resume releases it afterwards.
void RoutineScheduler::stop(RoutineId id) {
    if (!isRunning(id)) return;
    Slot& slot = slots_[id.slot];
    if (slot.running)
        slot.stopRequested = true; // a routine stopping itself ends when it next suspends
    else
        release(id.slot);
}

void RoutineScheduler::stopOwned(const Component& owner) {
    std::vector<RoutineId> owned; // stopping edits the chain
    for (std::uint32_t i = owner.newestRoutine_; i != Component::kNoRoutine; i = slots_[i].olderOfOwner)
        owned.push_back({i, slots_[i].generation});
    // Destroying one frame may end another routine in this list; its generation then differs and
    // stop ignores it.
    for (const RoutineId& id : owned) stop(id);
}

// True from start until release, so also while the routine is waiting.
bool RoutineScheduler::isRunning(RoutineId id) const {
    return id.slot < slots_.size() && slots_[id.slot].generation == id.generation && slots_[id.slot].handle;
}

void RoutineScheduler::waitSeconds(std::uint32_t slot, double seconds) {
    timed_.push({time_.gameTime() + seconds, sequence_++, slot, slots_[slot].generation});
}

void RoutineScheduler::waitRealSeconds(std::uint32_t slot, double seconds) {
    realTimed_.push({time_.realTime() + seconds, sequence_++, slot, slots_[slot].generation});
}

// The time field of these wake-ups holds a frame number, not seconds.
void RoutineScheduler::waitNextFrame(std::uint32_t slot) {
    // Remembers the frame it began waiting in: it goes on in a later frame, never this one.
    nextFrame_.push_back({static_cast<double>(time_.frameCount()), sequence_++, slot, slots_[slot].generation});
}

// Must be called while an exception is being handled, as it rethrows the current one to read its
// message.
void RoutineScheduler::reportException(std::uint32_t slot) {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        log_.error(std::string("routine ended by an exception: ") + e.what());
    } catch (...) {
        log_.error("routine ended by an unknown exception");
    }
    (void)slot;
}

void RoutineScheduler::resumeReady() {
    // Only waits that began before this pass count, so a routine that waits 0 inside the pass
    // goes on next frame instead of looping here.
    const std::uint64_t passStart = sequence_;
    ready_.clear();
    const double frame = static_cast<double>(time_.frameCount());
    std::size_t kept = 0;
    for (const Wake& w : nextFrame_) {
        if (w.time < frame)
            ready_.push_back(w);
        else
            nextFrame_[kept++] = w;
    }
    nextFrame_.resize(kept);
    takeDue(timed_, time_.gameTime(), passStart);
    takeDue(realTimed_, time_.realTime(), passStart);
    std::sort(ready_.begin(), ready_.end(), [](const Wake& a, const Wake& b) { return a.sequence < b.sequence; });
    for (const Wake& wake : ready_)
        if (slots_[wake.slot].generation == wake.generation && slots_[wake.slot].handle) resume(wake.slot);
}

void RoutineScheduler::takeDue(WakeHeap& heap, double now, std::uint64_t passStart) {
    while (!heap.empty() && heap.top().time <= now + kClockSlack && heap.top().sequence < passStart) {
        ready_.push_back(heap.top());
        heap.pop();
    }
}

void RoutineScheduler::resume(std::uint32_t index) {
    slots_[index].running = true;
    slots_[index].handle.resume();
    Slot& slot = slots_[index]; // the vector may have grown while the routine ran
    slot.running = false;
    if (slot.handle.done() || slot.stopRequested) release(index);
}

// Unlinks the slot from its owner's chain before freeing it. With a chain of 7, 4, 2 from newest
// to oldest, releasing 4 makes 2 the older neighbour of 7 and 7 the newer neighbour of 2;
// releasing 7 instead makes 4 the owner's newest.
void RoutineScheduler::release(std::uint32_t index) {
    Slot& slot = slots_[index];
    Routine::Handle handle = slot.handle;
    if (slot.owner) {
        if (slot.newerOfOwner != Component::kNoRoutine)
            slots_[slot.newerOfOwner].olderOfOwner = slot.olderOfOwner;
        else
            slot.owner->newestRoutine_ = slot.olderOfOwner;
        if (slot.olderOfOwner != Component::kNoRoutine) slots_[slot.olderOfOwner].newerOfOwner = slot.newerOfOwner;
        slot.newerOfOwner = slot.olderOfOwner = Component::kNoRoutine;
    }
    slot.handle = {};
    slot.owner = nullptr;
    slot.stopRequested = false;
    ++slot.generation;
    freeSlots_.push_back(index);
    handle.destroy(); // last: destroying the frame may run destructors that start or stop routines
}

} // namespace tf
