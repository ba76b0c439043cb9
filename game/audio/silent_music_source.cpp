/*
 * Plays by counting: each Update adds the frame's time to the one-shots and to the clip, drops the
 * shots that have run out, then wraps or stops the clip. A pause holds both.
 */
#include "game/audio/silent_music_source.h"

#include <cmath>

void SilentMusicSource::SetClip(const AudioClip* value) {
    clip = value;
    time = 0.0f;
}

void SilentMusicSource::Play() {
    playing = clip != nullptr;
    paused = false;
    time = 0.0f;
}

void SilentMusicSource::Stop() {
    playing = false;
    paused = false;
    time = 0.0f;
}

// Keeps the clip's address, so the clip must live until its shot has ended.
void SilentMusicSource::PlayOneShot(const AudioClip& shot) { shots.push_back({&shot, 0.0f}); }

std::vector<std::string> SilentMusicSource::SoundingShots() const {
    std::vector<std::string> names;
    for (const Shot& shot : shots) names.push_back(shot.clip->name);
    return names;
}

void SilentMusicSource::Update() {
    const float step = Time().deltaTime;
    if (paused) return;
    for (Shot& shot : shots) shot.time += step;
    std::erase_if(shots, [](const Shot& shot) { return shot.time >= shot.clip->length; });
    if (!playing || clip == nullptr) return;
    time += step;
    if (time < clip->length) return;
    if (loop && clip->length > 0.0f) {
        // Carries the overshoot over: a looping 10-second clip at 10.3 goes on from 0.3.
        time = std::fmod(time, clip->length);
    } else {
        Stop();
    }
}
