// Owns every running routine.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

#include <cstdint>
#include <functional>
#include <queue>
#include <vector>

namespace tf {

class Log;
class Time;

// Owns every running routine. Waiting routines sit in a time-ordered heap, so a frame pays only
// for the routines that are ready.
class RoutineScheduler {
public:
    RoutineScheduler(const Time& time, Log& log) : time_(time), log_(log) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine at once up to its first wait.
    RoutineId start(Routine routine, Component* owner);
    void stop(RoutineId id);
    void stopAll(const Component& owner) {
        if (owner.newestRoutine_ != Component::kNoRoutine) stopOwned(owner);
    }
    bool isRunning(RoutineId id) const;

    // Resumes every routine whose wait ended before this call, in the order they began waiting.
    void resumeReady();

    std::size_t runningCount() const { return slots_.size() - freeSlots_.size(); }
    std::size_t waitingCount() const { return timed_.size() + realTimed_.size() + nextFrame_.size(); }

    // Called by the awaitables of the routine that is running.
    void waitSeconds(std::uint32_t slot, double seconds);
    void waitRealSeconds(std::uint32_t slot, double seconds);
    void waitNextFrame(std::uint32_t slot);
    void reportException(std::uint32_t slot);

private:
    struct Slot {
        Routine::Handle handle;
        Component* owner = nullptr;
        // The owner's other running routines, newer and older.
        std::uint32_t newerOfOwner = Component::kNoRoutine;
        std::uint32_t olderOfOwner = Component::kNoRoutine;
        std::uint32_t generation = 1;
        bool running = false;
        bool stopRequested = false;
    };
    struct Wake {
        double time;
        std::uint64_t sequence;
        std::uint32_t slot;
        std::uint32_t generation;
        bool operator>(const Wake& o) const { return time != o.time ? time > o.time : sequence > o.sequence; }
    };

    using WakeHeap = std::priority_queue<Wake, std::vector<Wake>, std::greater<>>;

    void stopOwned(const Component& owner);
    void takeDue(WakeHeap& heap, double now, std::uint64_t passStart);
    void resume(std::uint32_t slot);
    void release(std::uint32_t slot);

    const Time& time_;
    Log& log_;
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    WakeHeap timed_;     // on game time
    WakeHeap realTimed_; // on real time
    std::vector<Wake> nextFrame_;
    std::vector<Wake> ready_;
    std::uint64_t sequence_ = 0;
};

} // namespace tf
