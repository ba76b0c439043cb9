#pragma once

#include <deque>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/figure/figure_data.h"
#include "engine/figure/pose.h"
#include "engine/figure/track_entry.h"
#include "engine/signal/event.h"

namespace Engine {

// Plays a figure's animations on numbered tracks. Track 0 is the base; higher tracks play over it
// and win for the joints their animations move. Each track has a current entry and a queue.
//
// Timing of a queued entry: it starts once the entry before it has played `delay` seconds of its
// own track time. A delay of 0 or less means "at the end of the previous entry's animation, minus
// this entry's mix duration, plus the delay", so a queued animation can overlap its predecessor's
// end by its mix time.
//
// Notifications (the state's own events and each entry's events) are raised from Update, in time
// order: start, named events, completion each time an entry ends a pass, end when it is replaced or
// cleared. Handlers may set or add animations.
class AnimationState {
public:
    using EntryPtr = std::shared_ptr<TrackEntry>;

    AnimationState() = default;
    explicit AnimationState(std::shared_ptr<const FigureData> data_) : data(std::move(data_)) {}

    void SetData(std::shared_ptr<const FigureData> value);
    const FigureData* Data() const { return data.get(); }

    // Replaces the track's entry and queue at once. nullptr (logged) for an unknown name.
    EntryPtr SetAnimation(int track, std::string_view name, bool loop);
    // Queues after the last entry of the track (plays at once on an empty track).
    EntryPtr AddAnimation(int track, std::string_view name, bool loop, float delay);
    // Fades the track out over `mixDuration` and then clears it.
    EntryPtr SetEmptyAnimation(int track, float mixDuration);
    EntryPtr AddEmptyAnimation(int track, float mixDuration, float delay);
    // Ends the track's entries at once, without a fade.
    void ClearTrack(int track);
    void ClearTracks();

    EntryPtr GetCurrent(int track) const;
    int TrackCount() const { return static_cast<int>(tracks.size()); }

    float TimeScale() const { return timeScale; }
    void SetTimeScale(float value) { timeScale = value < 0.0f ? 0.0f : value; }
    // Mix applied to entries set or added without one of their own.
    float defaultMix = 0.0f;

    // Advances every track by `deltaSeconds` times the time scale and raises what happened.
    void Update(float deltaSeconds);

    // The pose the tracks give right now.
    Pose CurrentPose() const;

    Event<TrackEntry&> OnStart;
    Event<TrackEntry&> OnComplete;
    Event<TrackEntry&> OnEnd;
    Event<TrackEntry&, const AnimationEvent&> OnEvent;

private:
    struct Track {
        EntryPtr current;
        EntryPtr mixingFrom;
        std::deque<EntryPtr> queue;
    };

    Track& TrackAt(int track);
    const FigureAnimation* Find(std::string_view name) const;
    EntryPtr Queue(int track, const FigureAnimation* animation, bool loop, float delay, float mixDuration);
    void Replace(int track, EntryPtr entry);
    // Makes `entry` the slot's current entry, fading from the one it replaces when it has a mix.
    void SetCurrent(Track& slot, EntryPtr entry);
    void UpdateTrack(int track, float delta);
    // Plays `entry` from `from` to its current track time; false when a handler replaced it.
    bool Advance(int track, const EntryPtr& entry, float from);
    void Start(const EntryPtr& entry);
    void End(const EntryPtr& entry);
    void Complete(const EntryPtr& entry);
    void Fire(const EntryPtr& entry, const AnimationEvent& event);
    bool IsCurrent(int track, const EntryPtr& entry) const;

    std::shared_ptr<const FigureData> data;
    std::vector<Track> tracks;
    float timeScale = 1.0f;
};

}  // namespace Engine
