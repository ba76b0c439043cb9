/*
 * Keeps a playing state and clock of its own and mirrors changes to a backend voice when it holds
 * one. Play resets the state and asks for a voice, Update advances the clock and wraps or stops at
 * the clip's length, and Stop drops both. A `voice` of 0 means there is no sound to control, and
 * the clock runs on without it.
 */
#include "engine/audio/audio_source.h"

#include <cmath>

#include "engine/core/math.h"
#include "engine/scene/scene.h"

namespace Engine {

IAudioBackend* AudioSource::Backend() const { return GetScene().GetServices().audio; }

void AudioSource::ReleaseVoice() {
    if (voice != 0) {
        if (IAudioBackend* backend = Backend()) backend->Stop(voice);
    }
    voice = 0;
}

void AudioSource::SetVolume(float value) {
    volume = Mathf::Clamp01(value);
    if (voice != 0) {
        if (IAudioBackend* backend = Backend()) backend->SetVolume(voice, volume);
    }
}

void AudioSource::Play() {
    if (!clip) return;
    // Must come before the new id is stored, or the old voice could no longer be stopped.
    ReleaseVoice();
    playing = true;
    paused = false;
    time = 0.0f;
    if (IAudioBackend* backend = Backend()) voice = backend->Play(*clip, loop, volume);
}

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) {
    // Fire and forget: the backend drops a voice that is not looping when it ends.
    if (IAudioBackend* backend = Backend()) backend->Play(oneShot, false, Mathf::Clamp01(volume * volumeScale));
}

void AudioSource::Stop() {
    ReleaseVoice();
    playing = false;
    paused = false;
    time = 0.0f;
}

void AudioSource::Pause() {
    if (!playing || paused) return;
    paused = true;
    if (voice != 0) {
        if (IAudioBackend* backend = Backend()) backend->Pause(voice);
    }
}

void AudioSource::Resume() {
    if (!playing || !paused) return;
    paused = false;
    if (voice != 0) {
        if (IAudioBackend* backend = Backend()) backend->Resume(voice);
    }
}

void AudioSource::Start() {
    if (playOnAwake) Play();
}

void AudioSource::Update() {
    if (!playing || paused) return;
    time += GetScene().Time().deltaTime;
    const float length = ClipLength();
    // Without a positive length there is no end to wait for, and fmod by 0 would turn the time
    // into NaN.
    if (length <= 0.0f) {
        if (!loop) Stop();
        return;
    }
    if (time < length) return;
    if (loop) {
        // Keeps the overshoot, so loops do not drift: 2.5 s into a 2 s clip becomes 0.5.
        time = std::fmod(time, length);
    } else {
        Stop();
    }
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace Engine
