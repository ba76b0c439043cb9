#pragma once

#include "engine/core/component.h"
#include "game/audio/audio_clip.h"

// One playing voice, as the music and the effects use it: a clip, looping or not, a volume, and
// the playing position. The silent implementation serves headless runs and tests; the window's
// mixer supplies another through MusicPlayer::sourceFactory.
class MusicSource : public Engine::Component {
public:
    // The clip must outlive the source (clips belong to the player or the sound manager).
    virtual void SetClip(const AudioClip* clip) = 0;
    virtual void SetLoop(bool loop) = 0;
    virtual void SetVolume(float volume) = 0;
    // From the start of the clip.
    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual void Pause() = 0;
    virtual void UnPause() = 0;
    // Plays `clip` once on top of whatever this source plays.
    virtual void PlayOneShot(const AudioClip& clip) = 0;
    virtual bool IsPlaying() const = 0;
    // Seconds into the current clip.
    virtual float PlayingTime() const = 0;
    virtual const AudioClip* Clip() const = 0;
};
