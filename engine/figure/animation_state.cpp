/*
 * Plays animations on tracks and turns elapsed time into notifications and a blended pose. Set and
 * add calls build entries that either take over a track's slot or wait in its queue; Update then
 * moves track times forward, advances fades, starts due entries and raises what the step passed
 * over. CurrentPose only reads the result, from the lowest track upwards. Handlers run in the
 * middle of this and may change tracks, so slots are brought up to date before handlers are
 * called, and IsCurrent is checked before an entry is played further.
 */
#include "engine/figure/animation_state.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/math.h"
#include "engine/log/log.h"

namespace Engine {

namespace {

// Track time before the first update of an entry, so that events at time 0 fire on that update.
constexpr float BeforeStart = -1.0f;

// With `moved` false the returned 0 is a filler and not a joint value, so callers must test the
// flag before using it.
float SampleJoint(const TrackEntry& entry, std::size_t joint, bool& moved) {
    const FigureAnimation* animation = entry.Animation();
    moved = animation && animation->motion.joints[joint].has_value();
    if (!moved) return 0.0f;
    return animation->motion.joints[joint]->Sample(entry.AnimationTime() / animation->duration);
}

}  // namespace

// Tracks are cleared before the old data is released, because their entries were built from plain
// pointers to its animations.
void AnimationState::SetData(std::shared_ptr<const FigureData> value) {
    ClearTracks();
    data = std::move(value);
}

// A negative track counts as 0. Growing the vector can move the tracks, so a reference from here
// must not be used after handlers have run.
AnimationState::Track& AnimationState::TrackAt(int track) {
    const auto index = static_cast<std::size_t>(std::max(0, track));
    if (index >= tracks.size()) tracks.resize(index + 1);
    return tracks[index];
}

bool AnimationState::IsCurrent(int track, const EntryPtr& entry) const {
    const auto index = static_cast<std::size_t>(track);
    return index < tracks.size() && tracks[index].current == entry;
}

const FigureAnimation* AnimationState::Find(std::string_view name) const {
    const FigureAnimation* animation = data ? data->FindAnimation(name) : nullptr;
    if (!animation) {
        Log::Error("Animation not found: " + std::string(name) + " in figure " + (data ? data->name : "<none>"));
    }
    return animation;
}

AnimationState::EntryPtr AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    const FigureAnimation* animation = Find(name);
    if (!animation) return nullptr;
    auto entry = std::make_shared<TrackEntry>(track, animation, loop, 0.0f, defaultMix);
    Replace(track, entry);
    return entry;
}

AnimationState::EntryPtr AnimationState::SetEmptyAnimation(int track, float mixDuration) {
    auto entry = std::make_shared<TrackEntry>(track, nullptr, false, 0.0f, std::max(0.0f, mixDuration));
    Replace(track, entry);
    return entry;
}

AnimationState::EntryPtr AnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    const FigureAnimation* animation = Find(name);
    if (!animation) return nullptr;
    return Queue(track, animation, loop, delay, defaultMix);
}

AnimationState::EntryPtr AnimationState::AddEmptyAnimation(int track, float mixDuration, float delay) {
    return Queue(track, nullptr, false, delay, std::max(0.0f, mixDuration));
}

AnimationState::EntryPtr AnimationState::Queue(int track, const FigureAnimation* animation, bool loop, float delay,
                                               float mixDuration) {
    Track& slot = TrackAt(track);
    // The new entry is timed against the last one in line, which is the playing entry only when
    // nothing is queued.
    const EntryPtr last = slot.queue.empty() ? slot.current : slot.queue.back();
    if (!last) {
        auto entry = std::make_shared<TrackEntry>(track, animation, loop, 0.0f, mixDuration);
        entry->trackTime = -std::max(0.0f, delay);  // starts once the delay has passed
        Replace(track, entry);
        return entry;
    }
    // If the last entry's Duration() is 1.0 and the mix is 0.2, a delay of 0 becomes 0.8 and one
    // of -0.1 becomes 0.7.
    if (delay <= 0.0f) delay = std::max(0.0f, last->Duration() - mixDuration + delay);
    auto entry = std::make_shared<TrackEntry>(track, animation, loop, delay, mixDuration);
    slot.queue.push_back(entry);
    return entry;
}

void AnimationState::Replace(int track, EntryPtr entry) {
    Track& slot = TrackAt(track);
    // Never started, so no end report. Cleared in place: a fresh queue would allocate at every switch.
    for (const EntryPtr& queued : slot.queue) queued->ended = true;
    slot.queue.clear();
    SetCurrent(slot, std::move(entry));
}

// Only one outgoing entry is kept per track, so a new switch in the middle of a fade ends the
// older one at once. The replaced entry goes on as the fade source if it has started and the new
// one has a mix; its end is then reported when the fade is over. Otherwise it ends here, even if
// it never started.
void AnimationState::SetCurrent(Track& slot, EntryPtr entry) {
    EntryPtr previous = std::exchange(slot.current, entry);
    EntryPtr previousFrom = std::exchange(slot.mixingFrom, nullptr);
    if (previous && entry->mixDuration > 0.0f && previous->started) slot.mixingFrom = std::move(previous);
    // End handlers may add tracks, which moves `slot`; it is not touched again.
    if (previousFrom) End(previousFrom);
    if (previous) End(previous);
}

void AnimationState::ClearTrack(int track) {
    if (track < 0 || static_cast<std::size_t>(track) >= tracks.size()) return;
    // The track is moved out and reset before any end handler runs, so an animation that a handler
    // sets on this track is not wiped afterwards.
    Track cleared = std::move(tracks[static_cast<std::size_t>(track)]);
    tracks[static_cast<std::size_t>(track)] = Track{};
    for (const EntryPtr& queued : cleared.queue) queued->ended = true;
    if (cleared.mixingFrom) End(cleared.mixingFrom);
    if (cleared.current) End(cleared.current);
}

void AnimationState::ClearTracks() {
    // TrackCount is read again on each pass, so tracks added by end handlers are cleared as well.
    for (int track = 0; track < TrackCount(); ++track) ClearTrack(track);
}

AnimationState::EntryPtr AnimationState::GetCurrent(int track) const {
    if (track < 0 || static_cast<std::size_t>(track) >= tracks.size()) return nullptr;
    return tracks[static_cast<std::size_t>(track)].current;
}

void AnimationState::Update(float deltaSeconds) {
    // Written as a negated test so that a NaN delta is turned away too.
    if (!(deltaSeconds > 0.0f)) return;
    const float delta = deltaSeconds * timeScale;
    if (delta <= 0.0f) return;
    // Handlers may add tracks; the ones they add start playing at the next update.
    const int count = TrackCount();
    for (int track = 0; track < count; ++track) UpdateTrack(track, delta);
}

void AnimationState::UpdateTrack(int track, float delta) {
    const auto index = static_cast<std::size_t>(track);
    // A shared copy keeps the entry alive when a handler replaces it. The slot itself is looked up
    // by index each time, since handlers can make the vector grow; it never shrinks, so the index
    // stays valid.
    EntryPtr entry = tracks[index].current;
    if (!entry) return;
    const float step = delta * entry->timeScale;

    if (EntryPtr from = tracks[index].mixingFrom) {
        // The outgoing entry keeps moving at its own rate but does not go through Advance, so it
        // raises no events or completions while it fades.
        from->trackTime += delta * from->timeScale;
        entry->mixTime += step;
        if (entry->mixTime >= entry->mixDuration) {
            tracks[index].mixingFrom = nullptr;
            End(from);
            if (!IsCurrent(track, entry)) return;
        }
    }

    // The first step starts below zero because Advance fires only what lies strictly after `from`;
    // starting at 0 would lose an event at time 0.
    float from = entry->started ? entry->trackTime : std::min(entry->trackTime, BeforeStart);
    entry->trackTime += step;
    if (!Advance(track, entry, from)) return;

    // One long step can start several entries. With queued delays of 0.5 and 0.3 and a track time
    // of 1.0, the first starts 0.5 seconds in, and the second then takes over 0.2 seconds in.
    while (!tracks[index].queue.empty()) {
        const EntryPtr next = tracks[index].queue.front();
        if (entry->trackTime < next->delay) break;
        tracks[index].queue.pop_front();
        const float overshoot = entry->trackTime - next->delay;
        SetCurrent(tracks[index], next);
        if (!IsCurrent(track, next)) return;
        entry = next;
        entry->trackTime = overshoot;
        if (!Advance(track, entry, BeforeStart)) return;
    }

    // An empty entry has done its job once the fade is over: the track goes quiet.
    if (entry->IsEmpty() && entry->MixAlpha() >= 1.0f && tracks[index].queue.empty() && !tracks[index].mixingFrom) {
        // The slot is emptied before the end is reported, so a handler finds a quiet track and can
        // set a new animation on it.
        tracks[index].current = nullptr;
        End(entry);
    }
}

// Raises what lies in the span after `from` up to and including the current time. Leaving out the
// start and keeping the end means that an event exactly on the border of two updates fires once.
bool AnimationState::Advance(int track, const EntryPtr& entry, float from) {
    const float to = entry->trackTime;
    if (to < 0.0f) return true;  // still waiting for its delayed start
    if (!entry->started) {
        entry->started = true;
        Start(entry);
        if (!IsCurrent(track, entry)) return false;
    }
    const FigureAnimation* animation = entry->animation;
    // An empty entry reports its start but has no events and no completion.
    if (!animation) return true;
    const float duration = animation->duration;
    if (!entry->loop) {
        for (const AnimationEvent& event : animation->events) {
            if (event.time > from && event.time <= to) {
                Fire(entry, event);
                if (!IsCurrent(track, entry)) return false;
            }
        }
        // True only for the step that reaches the end, so an entry that does not loop completes
        // once although its track time runs on.
        if (from < duration && to >= duration) {
            Complete(entry);
            if (!IsCurrent(track, entry)) return false;
        }
        return true;
    }
    // Without the clamp, a first step from -1 would include a pass before time 0 and raise its
    // events and completion.
    const auto firstCycle = static_cast<long>(std::floor(std::max(from, 0.0f) / duration));
    const auto lastCycle = static_cast<long>(std::floor(to / duration));
    // With a duration of 1.0 and a step from 1.8 to 2.3, passes 1 and 2 are visited: an event at
    // 0.9 fires for 1.9, pass 1 completes at 2.0, then an event at 0.2 fires for 2.2.
    for (long cycle = firstCycle; cycle <= lastCycle; ++cycle) {
        const float start = static_cast<float>(cycle) * duration;
        for (const AnimationEvent& event : animation->events) {
            const float at = start + event.time;
            if (at > from && at <= to) {
                Fire(entry, event);
                if (!IsCurrent(track, entry)) return false;
            }
        }
        const float end = start + duration;
        if (end > from && end <= to) {
            Complete(entry);
            if (!IsCurrent(track, entry)) return false;
        }
    }
    return true;
}

void AnimationState::Start(const EntryPtr& entry) {
    entry->OnStart.Invoke(*entry);
    OnStart.Invoke(*entry);
}

void AnimationState::Complete(const EntryPtr& entry) {
    // Counted first, so handlers see a number that includes the pass just finished.
    ++entry->completions;
    entry->OnComplete.Invoke(*entry);
    OnComplete.Invoke(*entry);
}

void AnimationState::End(const EntryPtr& entry) {
    // The flag is set before the handlers run, so an entry reports its end at most once even if a
    // handler clears the track again.
    if (entry->ended) return;
    entry->ended = true;
    entry->OnEnd.Invoke(*entry);
    OnEnd.Invoke(*entry);
}

void AnimationState::Fire(const EntryPtr& entry, const AnimationEvent& event) {
    entry->OnEvent.Invoke(*entry, event);
    OnEvent.Invoke(*entry, event);
}

Pose AnimationState::CurrentPose() const {
    Pose pose;
    for (const Track& track : tracks) {
        const TrackEntry* current = track.current.get();
        // An entry still waiting for its delayed start leaves the pose of the lower tracks alone.
        if (!current || !current->started) continue;
        const Pose under = pose;
        const TrackEntry* from = track.mixingFrom.get();
        // Without an outgoing entry the weight is 1, so an animation on a quiet track shows in
        // full whatever its mix.
        const float weight = from ? current->MixAlpha() : 1.0f;
        for (std::size_t joint = 0; joint < JointCount; ++joint) {
            bool fromMoves = false;
            const float fromValue = from ? SampleJoint(*from, joint, fromMoves) : 0.0f;
            // The outgoing value goes in at full strength and the current one is blended over it.
            // With 10 from the lower tracks, 30 outgoing and 50 current, a weight of 0.25 gives
            // 35; if the current animation does not move the joint, it returns towards the lower
            // tracks and gives 25.
            if (fromMoves) pose.values[joint] = fromValue;
            bool currentMoves = false;
            const float value = SampleJoint(*current, joint, currentMoves);
            if (currentMoves) {
                pose.values[joint] = Mathf::Lerp(pose.values[joint], value, weight);
            } else if (fromMoves) {
                pose.values[joint] = Mathf::Lerp(pose.values[joint], under.values[joint], weight);
            }
        }
    }
    return pose;
}

}  // namespace Engine
