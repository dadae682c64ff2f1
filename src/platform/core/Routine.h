// A timed routine: a coroutine that a component starts and that waits on scaled time.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace tf {

class RoutineScheduler;

// A timed routine: a coroutine that a component starts and that waits on scaled time
// (co_await wait(seconds)), on real time (co_await waitRealtime(seconds)) or one frame
// (co_await nextFrame()).
class Routine {
public:
    struct promise_type {
        RoutineScheduler* scheduler = nullptr;
        std::uint32_t slot = 0;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        // Holds the body back until the scheduler has filled in the promise, whose fields the
        // first wait reads.
        std::suspend_always initial_suspend() noexcept { return {}; }
        // Keeps the frame once the body ends, so the scheduler can still ask done() and destroy
        // it.
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    // Leaves the Routine empty; the caller must now see to it that the frame is destroyed.
    Handle release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

// Names a started routine so it can be stopped; stale ids are harmless.
struct RoutineId {
    // Slots start at generation 1, which leaves 0 to mean no routine.
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
    explicit operator bool() const { return generation != 0; }
};

struct WaitSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};

// Real time goes on at any time scale: for what must not stretch with a pause, such as a
// scene change already on its way.
struct WaitRealSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};

struct WaitNextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};

inline WaitSeconds wait(double seconds) { return {seconds}; }
inline WaitRealSeconds waitRealtime(double seconds) { return {seconds}; }
inline WaitNextFrame nextFrame() { return {}; }

} // namespace tf
