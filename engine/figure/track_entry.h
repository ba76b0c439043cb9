#pragma once

#include <string>

#include "engine/figure/figure_data.h"
#include "engine/signal/event.h"

namespace Engine {

// One animation playing (or queued) on one track of an AnimationState. Shared: the state drops its
// reference when the entry ends, and a routine waiting on it keeps its own.
class TrackEntry {
public:
    TrackEntry(int track_, const FigureAnimation* animation_, bool loop_, float delay_, float mixDuration_)
        : track(track_), animation(animation_), loop(loop_), delay(delay_), mixDuration(mixDuration_) {}

    int Track() const { return track; }
    // nullptr for the empty animation, which fades out what the track played and then clears it.
    const FigureAnimation* Animation() const { return animation; }
    bool IsEmpty() const { return animation == nullptr; }
    std::string Name() const { return animation ? animation->name : std::string("<empty>"); }
    float Duration() const { return animation ? animation->duration : 0.0f; }
    bool Loop() const { return loop; }

    // Seconds of the previous entry's track time after which this one starts (queued entries).
    float Delay() const { return delay; }
    // Seconds over which this entry fades in over the one it replaces.
    float MixDuration() const { return mixDuration; }
    // 0..1: how far the fade-in has come (1 without a mix).
    float MixAlpha() const;

    // Seconds played, scaled by the state's and the entry's time scale; keeps growing past the end.
    float TrackTime() const { return trackTime; }
    // The time used for the pose: wrapped for loops, held at the end otherwise.
    float AnimationTime() const;
    float TimeScale() const { return timeScale; }
    void SetTimeScale(float value) { timeScale = value < 0.0f ? 0.0f : value; }

    bool HasStarted() const { return started; }
    // How many times it reached its end (each pass of a loop counts).
    int Completions() const { return completions; }
    bool IsComplete() const { return completions > 0; }
    // True once it was replaced, cleared or faded out.
    bool HasEnded() const { return ended; }

    Event<TrackEntry&> OnStart;
    Event<TrackEntry&> OnComplete;
    Event<TrackEntry&> OnEnd;
    Event<TrackEntry&, const AnimationEvent&> OnEvent;

private:
    friend class AnimationState;

    int track;
    const FigureAnimation* animation;
    bool loop;
    float delay;
    float mixDuration;
    float mixTime = 0.0f;
    float trackTime = 0.0f;
    float timeScale = 1.0f;
    int completions = 0;
    bool started = false;
    bool ended = false;
};

}  // namespace Engine
