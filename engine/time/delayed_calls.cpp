/*
 * Keeps calls in scheduling order and fires those whose game time has come. Cancelling only marks
 * an entry; FireDue erases the marked ones at its end, so callbacks may schedule or cancel while
 * it runs.
 */
#include "engine/time/delayed_calls.h"

#include <algorithm>

namespace Engine {

DelayedCalls::DelayedCalls(const GameTime& time_) : time(time_) {}

DelayedCallId DelayedCalls::Schedule(const void* owner, float delaySeconds, std::function<void()> call) {
    const DelayedCallId id = nextId++;
    // A negative delay counts as zero. The stored frame holds back even a zero delay: scheduled in
    // frame 5, it fires in frame 6 at the earliest.
    calls.push_back(Call{id, owner, time.time + std::max(0.0, static_cast<double>(delaySeconds)), time.frameCount,
                         std::move(call), false});
    return id;
}

void DelayedCalls::Cancel(DelayedCallId id) {
    for (Call& call : calls) {
        if (call.id == id) call.cancelled = true;
    }
}

void DelayedCalls::CancelAll(const void* owner) {
    for (Call& call : calls) {
        if (call.owner == owner) call.cancelled = true;
    }
}

bool DelayedCalls::HasPending(const void* owner) const {
    return std::any_of(calls.begin(), calls.end(),
                       [owner](const Call& c) { return c.owner == owner && !c.cancelled; });
}

void DelayedCalls::FireDue() {
    if (firing) return;
    firing = true;
    // Pick the due calls first, earliest time first and in scheduling order among equals; calls
    // added while these run are not due in this frame.
    std::vector<DelayedCallId> due;
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        if (!calls[i].cancelled && calls[i].frame < time.frameCount && calls[i].fireAt <= time.time) order.push_back(i);
    }
    std::stable_sort(order.begin(), order.end(),
                     [this](std::size_t a, std::size_t b) { return calls[a].fireAt < calls[b].fireAt; });
    for (std::size_t index : order) due.push_back(calls[index].id);
    // Each id is looked up afresh, since an earlier callback may have moved the entries by
    // scheduling, or cancelled this one.
    for (DelayedCallId id : due) {
        auto it = std::find_if(calls.begin(), calls.end(), [id](const Call& c) { return c.id == id; });
        if (it == calls.end() || it->cancelled) continue;
        // Marked and moved out before running, so HasPending no longer counts it and the function
        // survives a reallocation of `calls`.
        it->cancelled = true;
        std::function<void()> call = std::move(it->call);
        call();
    }
    std::erase_if(calls, [](const Call& c) { return c.cancelled; });
    firing = false;
}

}  // namespace Engine
