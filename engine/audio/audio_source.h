#pragma once

#include <optional>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace Engine {

// Plays one clip, looping or once, through the scene's audio backend (none: silence). The playing
// time is counted here from the frame's game time, not read from the device, so a playlist that
// waits for a clip's end behaves the same with sound, without it, and in tests.
class AudioSource : public Component {
public:
    AudioSource() = default;
    explicit AudioSource(AudioClip clip_, bool loop_ = false, float volume_ = 1.0f)
        : clip(std::move(clip_)), loop(loop_), volume(volume_) {}

    const std::optional<AudioClip>& Clip() const { return clip; }
    void SetClip(AudioClip value) { clip = std::move(value); }
    bool Loop() const { return loop; }
    void SetLoop(bool value) { loop = value; }
    float Volume() const { return volume; }
    // Clamped to 0..1; applies to the sound already playing.
    void SetVolume(float value);
    // Start playing the clip when the component first runs.
    bool playOnAwake = false;

    // Starts the clip from its beginning (restarting it if it plays). Nothing without a clip.
    void Play();
    // Plays `oneShot` once on top, without touching the source's own clip, time or state.
    void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1.0f);
    // Ends playing; the time goes back to 0.
    void Stop();
    // Holds the sound and its time; Resume continues from there. Nothing when not playing.
    void Pause();
    void Resume();

    // Playing, and not paused.
    bool IsPlaying() const { return playing && !paused; }
    bool IsPaused() const { return playing && paused; }
    // Seconds into the clip.
    float PlayingTime() const { return time; }
    float ClipLength() const { return clip ? clip->length : 0.0f; }

    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    IAudioBackend* Backend() const;
    void ReleaseVoice();

    std::optional<AudioClip> clip;
    bool loop = false;
    float volume = 1.0f;
    bool playing = false;
    bool paused = false;
    float time = 0.0f;
    VoiceId voice = 0;
};

}  // namespace Engine
