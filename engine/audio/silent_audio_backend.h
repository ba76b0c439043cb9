#pragma once

#include <map>

#include "engine/audio/audio_backend.h"

namespace Engine {

// A backend for headless runs: plays nothing, but keeps the state of every voice so that a test can
// see what the sources asked for.
class SilentAudioBackend : public IAudioBackend {
public:
    struct Voice {
        AudioClip clip;
        bool loop = false;
        bool paused = false;
        float volume = 1.0f;
    };

    VoiceId Play(const AudioClip& clip, bool loop, float volume) override;
    void Stop(VoiceId voice) override { voices.erase(voice); }
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;

    const std::map<VoiceId, Voice>& Voices() const { return voices; }

private:
    std::map<VoiceId, Voice> voices;
    VoiceId next = 1;
};

}  // namespace Engine
