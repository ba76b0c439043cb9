#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/time/game_time.h"

namespace Engine {

using DelayedCallId = std::uint64_t;

// Calls scheduled after N seconds of game time, each belonging to an owner (a component). They
// fire in the delayed-call phase of Scene::Step, earliest first, and are dropped with their owner.
class DelayedCalls {
public:
    explicit DelayedCalls(const GameTime& time);

    DelayedCallId Schedule(const void* owner, float delaySeconds, std::function<void()> call);
    void Cancel(DelayedCallId id);
    void CancelAll(const void* owner);
    bool HasPending(const void* owner) const;

    // The delayed-call phase of a frame: fires every call whose time has come. A call scheduled
    // during the phase fires in a later frame.
    void FireDue();

private:
    struct Call {
        DelayedCallId id = 0;
        const void* owner = nullptr;
        double fireAt = 0.0;
        std::int64_t frame = 0;
        std::function<void()> call;
        bool cancelled = false;
    };

    const GameTime& time;
    std::vector<Call> calls;  // in scheduling order
    DelayedCallId nextId = 1;
    bool firing = false;
};

}  // namespace Engine
