/*
 * Records what each voice was asked to do; ids count up from 1, which leaves 0 free to mean "not
 * played", and calls with an id it does not hold change nothing.
 */
#include "engine/audio/silent_audio_backend.h"

namespace Engine {

VoiceId SilentAudioBackend::Play(const AudioClip& clip, bool loop, float volume) {
    const VoiceId id = next++;
    voices[id] = Voice{clip, loop, false, volume};
    return id;
}

void SilentAudioBackend::Pause(VoiceId voice) {
    if (auto it = voices.find(voice); it != voices.end()) it->second.paused = true;
}

void SilentAudioBackend::Resume(VoiceId voice) {
    if (auto it = voices.find(voice); it != voices.end()) it->second.paused = false;
}

void SilentAudioBackend::SetVolume(VoiceId voice, float volume) {
    if (auto it = voices.find(voice); it != voices.end()) it->second.volume = volume;
}

}  // namespace Engine
