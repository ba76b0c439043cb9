#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/time/wait.h"

namespace Engine {

class RoutineScheduler;
using RoutineId = std::uint64_t;

// Identifies a started routine. Awaiting it from another routine waits until it has finished or
// been stopped. Copyable; a default handle refers to no routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(RoutineId id_, RoutineScheduler* scheduler_) : id(id_), scheduler(scheduler_) {}

    RoutineId Id() const { return id; }
    bool IsValid() const { return id != 0; }
    // True while the routine has not finished and has not been stopped.
    bool IsRunning() const;

    bool operator==(const RoutineHandle& other) const { return id == other.id; }

private:
    RoutineId id = 0;
    RoutineScheduler* scheduler = nullptr;
};

// What a suspended routine waits for. Filled by the awaiters below, read by the scheduler.
struct RoutineWait {
    enum class Kind { Ready, NextFrame, GameTime, RealTime, Until, While, Custom, Routine };
    Kind kind = Kind::Ready;
    std::int64_t frame = 0;  // frame in which the routine suspended
    double target = 0.0;     // time at which a timed wait ends
    std::function<bool()> predicate;
    std::unique_ptr<CustomWait> custom;
    RoutineId routine = 0;
};

// The return type of a per-frame routine: a C++20 coroutine that suspends on the waits of
// engine/time/wait.h. A routine is created suspended and runs only once it is handed to
// Component::StartRoutine, which runs its first stretch at once, up to its first wait.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        RoutineScheduler* scheduler = nullptr;
        RoutineId id = 0;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        // Logs the exception and ends the routine; nothing escapes into the frame loop.
        void unhandled_exception();

        struct Awaiter {
            promise_type* promise;
            bool ready;
            bool await_ready() const noexcept { return ready; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };

        Awaiter await_transform(WaitForFrame);
        Awaiter await_transform(WaitForSeconds wait);
        Awaiter await_transform(WaitForSecondsRealtime wait);
        Awaiter await_transform(WaitUntil wait);
        Awaiter await_transform(WaitWhile wait);
        Awaiter await_transform(RoutineHandle routine);
        template <class W>
            requires std::is_base_of_v<CustomWait, std::decay_t<W>>
        Awaiter await_transform(W&& wait) {
            auto owned = std::make_unique<std::decay_t<W>>(std::forward<W>(wait));
            return AwaitCustom(std::move(owned));
        }
        Awaiter AwaitCustom(std::unique_ptr<CustomWait> wait);
    };

    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle(h) {}
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    // Hands the coroutine over to the scheduler.
    Handle Release() { return std::exchange(handle, {}); }

private:
    void Reset() {
        if (handle) handle.destroy();
        handle = {};
    }
    Handle handle;
};

}  // namespace Engine
