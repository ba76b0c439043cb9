#pragma once

#include <cstdint>

#include "engine/audio/audio_clip.h"

namespace Engine {

using VoiceId = std::uint64_t;

// Where sound goes: the front-end's mixer, or silence. Audio sources keep their own playing clock
// (so the game behaves the same with any backend); the backend only makes the sound.
class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;
    // Starts `clip` from its beginning; 0 when it cannot be played (the source then runs silently).
    virtual VoiceId Play(const AudioClip& clip, bool loop, float volume) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void Pause(VoiceId voice) = 0;
    virtual void Resume(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
};

}  // namespace Engine
