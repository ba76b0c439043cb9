#pragma once

#include <vector>

#include "game/audio/music_source.h"

// A source that plays nothing aloud but keeps time with the game, so that playlists advance the
// same way with and without a sound device.
class SilentMusicSource : public MusicSource {
public:
    void SetClip(const AudioClip* value) override;
    void SetLoop(bool value) override { loop = value; }
    void SetVolume(float value) override { volume = value; }
    void Play() override;
    void Stop() override;
    void Pause() override { paused = true; }
    void UnPause() override { paused = false; }
    void PlayOneShot(const AudioClip& shot) override;
    bool IsPlaying() const override { return playing && !paused; }
    float PlayingTime() const override { return time; }
    const AudioClip* Clip() const override { return clip; }

    void Update() override;

    float Volume() const { return volume; }
    bool Loops() const { return loop; }
    bool IsPaused() const { return paused; }
    // Names of the one-shot clips still sounding, for tests and the statistics overlay.
    std::vector<std::string> SoundingShots() const;

private:
    struct Shot {
        const AudioClip* clip;
        float time;
    };
    const AudioClip* clip = nullptr;
    bool loop = false;
    float volume = 1.0f;
    bool playing = false;
    bool paused = false;
    float time = 0.0f;
    std::vector<Shot> shots;
};
