/*
 * Plays sounds by handing out voice ids and mapping each to a mixer channel, or to the single
 * music stream. Play resolves a clip name to a file, loads it through a cache and starts it; the
 * other calls look up the id and act on whatever it still owns. Ids count up from 1 and 0 means
 * nothing was started. An effect's entry outlives its sound until the channel is used again or the
 * voice is stopped.
 */
#include "app/sdl/mixer_audio_backend.h"

#include <alsa/asoundlib.h>

#include <algorithm>
#include <filesystem>

#include "engine/log/log.h"

namespace App {

namespace {

// Adding 0.5 rounds to the nearest step instead of down: 0.7 * 128 is 89.6, which gives 90 rather
// than 89.
int MixerVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

// ALSA prints every step of a failed device search to stderr; the backend says once, in its own
// words, that there is no sound, so the library's own lines are dropped.
void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

MixerAudioBackend::MixerAudioBackend(std::string dataFolder_) : dataFolder(std::move(dataFolder_)) {
    // Installed before the device is opened, since that search is what makes ALSA print.
    snd_lib_error_set_handler(&IgnoreAlsaMessage);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Engine::Log::Warning(std::string("No sound device, playing silently (") + SDL_GetError() + ")");
        return;
    }
    // At most 32 effects sound at once; with all channels busy, Play returns 0.
    Mix_AllocateChannels(32);
    open = true;
}

MixerAudioBackend::~MixerAudioBackend() {
    if (!open) return;
    // Playback stops first, then chunks and music are freed, and only then does the mixer close:
    // freeing them needs the mixer still open.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    chunks.clear();
    streams.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string MixerAudioBackend::SoundFile(const std::string& name) const {
    for (const char* extension : {".wav", ".ogg"}) {
        std::string path = dataFolder + "/sounds/" + name + extension;
        std::error_code error;
        // The error_code overload reports a failed lookup as false instead of throwing.
        if (std::filesystem::is_regular_file(path, error)) return path;
    }
    return {};
}

Mix_Chunk* MixerAudioBackend::Chunk(const std::string& name) {
    if (const auto it = chunks.find(name); it != chunks.end()) return it->second.get();
    const std::string path = SoundFile(name);
    Mix_Chunk* chunk = path.empty() ? nullptr : Mix_LoadWAV(path.c_str());
    if (!chunk) Engine::Log::Warning("Sound not found: " + dataFolder + "/sounds/" + name);
    // A failed load is stored as null too, so later calls find it and neither search the disk nor
    // log again.
    chunks.emplace(name, std::unique_ptr<Mix_Chunk, ChunkDeleter>(chunk));
    return chunk;
}

Mix_Music* MixerAudioBackend::Stream(const std::string& name) {
    if (const auto it = streams.find(name); it != streams.end()) return it->second.get();
    const std::string path = SoundFile(name);
    Mix_Music* music = path.empty() ? nullptr : Mix_LoadMUS(path.c_str());
    if (!music) Engine::Log::Warning("Sound not found: " + dataFolder + "/sounds/" + name);
    streams.emplace(name, std::unique_ptr<Mix_Music, MusicDeleter>(music));
    return music;
}

Engine::VoiceId MixerAudioBackend::PlayStreamed(const Engine::AudioClip& clip, bool loop, float volume) {
    Mix_Music* music = Stream(clip.name);
    // Returns before touching the stream, so a missing clip leaves the current music playing.
    if (!music) return 0;
    // Mix_PlayMusic ends whatever the stream played; that voice is gone from here on.
    streamVoice = 0;
    // Music takes a number of plays, so 1 is once; Mix_PlayChannel takes a number of repeats, so
    // once is 0 there.
    if (Mix_PlayMusic(music, loop ? -1 : 1) != 0) return 0;
    Mix_VolumeMusic(MixerVolume(volume));
    streamVoice = next++;
    return streamVoice;
}

int MixerAudioBackend::ChannelOf(Engine::VoiceId voice) const {
    const auto it = channels.find(voice);
    return it != channels.end() ? it->second : -1;
}

Engine::VoiceId MixerAudioBackend::Play(const Engine::AudioClip& clip, bool loop, float volume) {
    if (!open) return 0;
    if (clip.streamed) return PlayStreamed(clip, loop, volume);
    Mix_Chunk* chunk = Chunk(clip.name);
    if (!chunk) return 0;
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) return 0;
    Mix_Volume(channel, MixerVolume(volume));
    const Engine::VoiceId voice = next++;
    // Drops the finished voice that had this channel. If voice 5 ended on channel 2 and voice 9
    // now gets it, a late Stop(5) must not halt voice 9.
    std::erase_if(channels, [channel](const auto& entry) { return entry.second == channel; });
    channels[voice] = channel;
    return voice;
}

void MixerAudioBackend::Stop(Engine::VoiceId voice) {
    // The test for 0 matters because an idle stream also has voice 0.
    if (voice != 0 && voice == streamVoice) {
        Mix_HaltMusic();
        streamVoice = 0;
        return;
    }
    // The check keeps -1 from the mixer, which would take it as all channels; Pause, Resume and
    // SetVolume guard against the same.
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_HaltChannel(channel);
    channels.erase(voice);
}

void MixerAudioBackend::Pause(Engine::VoiceId voice) {
    if (voice != 0 && voice == streamVoice) {
        Mix_PauseMusic();
        return;
    }
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_Pause(channel);
}

void MixerAudioBackend::Resume(Engine::VoiceId voice) {
    if (voice != 0 && voice == streamVoice) {
        Mix_ResumeMusic();
        return;
    }
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_Resume(channel);
}

void MixerAudioBackend::SetVolume(Engine::VoiceId voice, float volume) {
    if (voice != 0 && voice == streamVoice) {
        Mix_VolumeMusic(MixerVolume(volume));
        return;
    }
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

}  // namespace App
