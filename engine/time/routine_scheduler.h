#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/time/game_time.h"
#include "engine/time/routine.h"

namespace Engine {

// Runs the scene's routines. Routines resume in the order they were started, once per frame, in the
// routine phase of Scene::Step. Each routine belongs to an owner (a component); stopping the owner's
// routines is how deactivation and destruction end them.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const GameTime& time);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine's first stretch at once, up to its first wait, and returns its handle. A
    // routine that ends within that stretch returns a handle that is no longer running.
    RoutineHandle Start(const void* owner, Routine routine);

    // Ends a routine. A routine that stops itself (or is stopped while it runs) ends at its next wait.
    void Stop(RoutineId id);
    void StopAll(const void* owner);
    void StopEverything();

    bool IsRunning(RoutineId id) const;
    std::size_t CountRunning() const;

    // The routine phase of a frame: resumes every routine whose wait is over.
    void ResumeDue();

    const GameTime& Time() const { return time; }
    // Lets `waiter` resume as soon as `routine` finishes (used by awaiting a RoutineHandle).
    void AddWaiter(RoutineId routine, RoutineId waiter);

private:
    struct Entry {
        RoutineId id = 0;
        const void* owner = nullptr;
        Routine::Handle handle;
        bool running = false;
        bool stopRequested = false;
        bool finished = false;
        std::vector<RoutineId> waiters;
    };

    Entry* Find(RoutineId id) const;
    bool IsDue(Entry& entry) const;
    void Resume(Entry& entry);
    void Finish(Entry& entry, bool resumeWaiters);
    void Compact();

    const GameTime& time;
    std::vector<std::unique_ptr<Entry>> entries;  // in start order, ids ascending
    RoutineId nextId = 1;
    int passDepth = 0;
    std::size_t finishedCount = 0;
};

}  // namespace Engine
