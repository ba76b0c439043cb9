#pragma once

#include "engine/core/handle.h"
#include "game/audio/music_source.h"

namespace Engine {
class AudioSource;
}

// A music source that plays through the engine's audio: the window's mixer, or silence that keeps
// time when there is no sound device. Clips are played by name ("village_1" plays
// data/sounds/village_1.wav).
class EngineMusicSource : public MusicSource {
public:
    void SetClip(const AudioClip* clip) override;
    void SetLoop(bool loop) override;
    void SetVolume(float volume) override;
    void Play() override;
    void Stop() override;
    void Pause() override;
    void UnPause() override;
    void PlayOneShot(const AudioClip& clip) override;
    bool IsPlaying() const override;
    float PlayingTime() const override;
    const AudioClip* Clip() const override { return clip; }

private:
    Engine::AudioSource& Source();

    const AudioClip* clip = nullptr;
    Engine::Handle<Engine::AudioSource> source;
};
