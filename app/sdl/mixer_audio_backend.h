#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <string>

#include "engine/audio/audio_backend.h"

namespace App {

// Plays clips through SDL2_mixer, one channel per voice. Clips load on first use from the sounds
// folder ("<name>.wav", then ".ogg"); a clip that cannot load is logged once and stays silent.
class MixerAudioBackend : public Engine::IAudioBackend {
public:
    explicit MixerAudioBackend(std::string dataFolder);
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    // False when no audio device could be opened; every call is then a no-op.
    bool IsOpen() const { return open; }

    Engine::VoiceId Play(const Engine::AudioClip& clip, bool loop, float volume) override;
    void Stop(Engine::VoiceId voice) override;
    void Pause(Engine::VoiceId voice) override;
    void Resume(Engine::VoiceId voice) override;
    void SetVolume(Engine::VoiceId voice, float volume) override;

private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    };
    Mix_Chunk* Chunk(const std::string& name);
    // The channel still playing this voice, or -1 once another voice took it.
    int ChannelOf(Engine::VoiceId voice) const;

    std::string dataFolder;
    bool open = false;
    std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkDeleter>> chunks;
    // One voice per channel: a voice whose channel went to a newer one is dropped.
    std::map<Engine::VoiceId, int> channels;
    Engine::VoiceId next = 1;
};

}  // namespace App
