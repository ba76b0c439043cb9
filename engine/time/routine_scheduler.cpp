/*
 * Runs coroutines cooperatively: an await stores in the promise what to wait for and suspends, and
 * ResumeDue tests the stored waits and resumes the routines whose wait is over. Resume hands a
 * routine to Finish once it is done or was asked to stop. Routine code may start, stop or finish
 * other routines while it runs, so finished entries are only marked and stay listed until the
 * outermost ResumeDue removes them. Ids grow with each start, which keeps the list sorted for
 * Find.
 */
#include "engine/time/routine_scheduler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/log/log.h"

namespace Engine {

bool RoutineHandle::IsRunning() const { return scheduler && id != 0 && scheduler->IsRunning(id); }

// Rethrows the current exception just to learn its type. Both handlers log and swallow it, so
// resume() returns normally and the scheduler can restore its counters.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Error(std::string("Routine ended by an exception: ") + error.what());
    } catch (...) {
        Log::Error("Routine ended by an unknown exception");
    }
}

namespace {

using Kind = RoutineWait::Kind;

RoutineWait MakeWait(Kind kind, std::int64_t frame) {
    RoutineWait wait;
    wait.kind = kind;
    wait.frame = frame;
    return wait;
}

}  // namespace

Routine::promise_type::Awaiter Routine::promise_type::await_transform(WaitForFrame) {
    wait = MakeWait(Kind::NextFrame, scheduler->Time().frameCount);
    return {this, false};
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(WaitForSeconds w) {
    wait = MakeWait(Kind::GameTime, scheduler->Time().frameCount);
    // At game time 2.0, a wait of 0.5 seconds gives the target 2.5. Zero or negative seconds still
    // wait for a later frame, because IsDue also compares frame counts.
    wait.target = scheduler->Time().time + static_cast<double>(w.seconds);
    return {this, false};
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    wait = MakeWait(Kind::RealTime, scheduler->Time().frameCount);
    wait.target = scheduler->Time().realtimeSinceStartup + static_cast<double>(w.seconds);
    return {this, false};
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(WaitUntil w) {
    // An empty predicate counts as met, so IsDue can call the stored one without testing it.
    if (!w.predicate || w.predicate()) return {this, true};
    wait = MakeWait(Kind::Until, scheduler->Time().frameCount);
    wait.predicate = std::move(w.predicate);
    return {this, false};
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(WaitWhile w) {
    if (!w.predicate || !w.predicate()) return {this, true};
    wait = MakeWait(Kind::While, scheduler->Time().frameCount);
    wait.predicate = std::move(w.predicate);
    return {this, false};
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(RoutineHandle routine) {
    // A routine waiting for itself could never go on, so that case continues at once, as does
    // waiting for one that has ended.
    if (!routine.IsRunning() || routine.Id() == id) return {this, true};
    wait = MakeWait(Kind::Routine, scheduler->Time().frameCount);
    wait.routine = routine.Id();
    // Registering lets Finish continue this routine directly. The stored wait covers a routine
    // that is stopped instead, which IsDue notices in a later frame.
    scheduler->AddWaiter(routine.Id(), id);
    return {this, false};
}

Routine::promise_type::Awaiter Routine::promise_type::AwaitCustom(std::unique_ptr<CustomWait> custom) {
    if (!custom->KeepWaiting()) return {this, true};
    wait = MakeWait(Kind::Custom, scheduler->Time().frameCount);
    wait.custom = std::move(custom);
    return {this, false};
}

RoutineScheduler::RoutineScheduler(const GameTime& time_) : time(time_) {}

RoutineScheduler::~RoutineScheduler() { StopEverything(); }

RoutineHandle RoutineScheduler::Start(const void* owner, Routine routine) {
    Routine::Handle handle = routine.Release();
    if (!handle) return {};
    auto entry = std::make_unique<Entry>();
    entry->id = nextId++;
    entry->owner = owner;
    entry->handle = handle;
    // Both must be set before Resume, since the awaits read the clock through scheduler and
    // compare id. The entry is listed by then too, so the first stretch can already be found by
    // its id.
    handle.promise().scheduler = this;
    handle.promise().id = entry->id;
    Entry& started = *entry;
    entries.push_back(std::move(entry));
    const RoutineId id = started.id;
    Resume(started);
    return RoutineHandle(id, this);
}

void RoutineScheduler::Stop(RoutineId id) {
    Entry* entry = Find(id);
    if (!entry || entry->finished) return;
    // A coroutine must not be destroyed while it executes, so a running one is only marked, and
    // Resume finishes it when control comes back. IsRunning answers false from here on.
    if (entry->running) {
        entry->stopRequested = true;
        return;
    }
    Finish(*entry, false);
}

void RoutineScheduler::StopAll(const void* owner) {
    // Collect first: finishing a routine runs destructors that may start or stop others.
    std::vector<RoutineId> ids;
    for (const auto& entry : entries) {
        if (entry->owner == owner && !entry->finished) ids.push_back(entry->id);
    }
    for (RoutineId id : ids) Stop(id);
}

void RoutineScheduler::StopEverything() {
    std::vector<RoutineId> ids;
    for (const auto& entry : entries) {
        if (!entry->finished) ids.push_back(entry->id);
    }
    for (RoutineId id : ids) Stop(id);
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
    const Entry* entry = Find(id);
    return entry && !entry->finished && !entry->stopRequested;
}

std::size_t RoutineScheduler::CountRunning() const {
    return static_cast<std::size_t>(std::count_if(entries.begin(), entries.end(), [](const auto& entry) {
        return !entry->finished && !entry->stopRequested;
    }));
}

void RoutineScheduler::AddWaiter(RoutineId routine, RoutineId waiter) {
    if (Entry* entry = Find(routine)) entry->waiters.push_back(waiter);
}

void RoutineScheduler::ResumeDue() {
    ++passDepth;
    // Routines started during the pass are appended and first resumed next frame: their first
    // stretch already ran inside Start.
    const std::size_t count = entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Resume may append entries and move the vector's storage, but each Entry has its own
        // allocation, so this reference holds. A passDepth above zero keeps Compact from shrinking
        // the list below count.
        Entry& entry = *entries[i];
        if (entry.finished || entry.running || entry.stopRequested) continue;
        if (IsDue(entry)) Resume(entry);
    }
    --passDepth;
    if (passDepth == 0) Compact();
}

RoutineScheduler::Entry* RoutineScheduler::Find(RoutineId id) const {
    auto it = std::lower_bound(entries.begin(), entries.end(), id,
                               [](const std::unique_ptr<Entry>& entry, RoutineId value) { return entry->id < value; });
    if (it == entries.end() || (*it)->id != id) return nullptr;
    return it->get();
}

bool RoutineScheduler::IsDue(Entry& entry) const {
    RoutineWait& wait = entry.handle.promise().wait;
    // A wait never ends in the frame in which it began.
    if (wait.kind != Kind::Ready && time.frameCount <= wait.frame) return false;
    switch (wait.kind) {
        case Kind::Ready: return true;
        case Kind::NextFrame: return true;
        case Kind::GameTime: return time.time >= wait.target;
        case Kind::RealTime: return time.realtimeSinceStartup >= wait.target;
        case Kind::Until: return wait.predicate();
        case Kind::While: return !wait.predicate();
        case Kind::Custom: return !wait.custom->KeepWaiting();
        case Kind::Routine: return !IsRunning(wait.routine);
    }
    return true;
}

void RoutineScheduler::Resume(Entry& entry) {
    // Cleared before resuming, because the coroutine's next await fills in the new wait during
    // resume().
    entry.handle.promise().wait = RoutineWait{};
    entry.running = true;
    ++passDepth;
    entry.handle.resume();
    --passDepth;
    entry.running = false;
    if (entry.handle.done() || entry.stopRequested) Finish(entry, !entry.stopRequested);
}

void RoutineScheduler::Finish(Entry& entry, bool resumeWaiters) {
    // Marked before the coroutine is destroyed, so a Stop called from a destructor in its frame
    // returns early instead of finishing it twice.
    entry.finished = true;
    ++finishedCount;
    Routine::Handle handle = std::exchange(entry.handle, {});
    std::vector<RoutineId> waiters = std::move(entry.waiters);
    ++passDepth;
    handle.destroy();
    --passDepth;
    if (!resumeWaiters) return;
    // A routine that waited for this one goes on at once, in the same frame, as a continuation.
    for (RoutineId waiterId : waiters) {
        Entry* waiter = Find(waiterId);
        if (!waiter || waiter->finished || waiter->running || waiter->stopRequested) continue;
        RoutineWait& wait = waiter->handle.promise().wait;
        // The waiter may have moved on to another wait, so its current one must still name this
        // routine.
        if (wait.kind == Kind::Routine && wait.routine == entry.id) Resume(*waiter);
    }
}

void RoutineScheduler::Compact() {
    if (finishedCount == 0) return;
    std::erase_if(entries, [](const std::unique_ptr<Entry>& entry) { return entry->finished; });
    finishedCount = 0;
}

}  // namespace Engine
