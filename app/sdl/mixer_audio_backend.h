#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstddef>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/audio_backend.h"

namespace App {

// Plays clips through SDL2_mixer, one channel per voice. Clips load on first use from the sounds
// folder ("<name>.wav", then ".ogg"); a clip that cannot load is logged once and stays silent.
// Short effects are decoded whole into chunks; a streamed clip (music) plays on the mixer's one
// music stream, decoded from its file as it plays, and a new streamed clip takes the stream over.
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

    // What is held in memory: decoded effects, and streamed clips opened for reading.
    std::size_t LoadedChunkCount() const { return chunks.size(); }
    std::size_t OpenedStreamCount() const { return streams.size(); }
    // The voice on the music stream; 0 when none plays.
    Engine::VoiceId StreamVoice() const { return streamVoice; }

private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    };
    struct MusicDeleter {
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    };
    Mix_Chunk* Chunk(const std::string& name);
    Mix_Music* Stream(const std::string& name);
    Engine::VoiceId PlayStreamed(const Engine::AudioClip& clip, bool loop, float volume);
    // The path of a sound's file: "<name>.wav", else "<name>.ogg"; empty when neither exists.
    std::string SoundFile(const std::string& name) const;
    // The channel still playing this voice, or -1 once another voice took it.
    int ChannelOf(Engine::VoiceId voice) const;

    std::string dataFolder;
    bool open = false;
    std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkDeleter>> chunks;
    std::map<std::string, std::unique_ptr<Mix_Music, MusicDeleter>> streams;
    Engine::VoiceId streamVoice = 0;
    // One voice per channel: a voice whose channel went to a newer one is dropped.
    std::map<Engine::VoiceId, int> channels;
    Engine::VoiceId next = 1;
};

}  // namespace App
