/*
 * Runs a playlist by a countdown instead of waiting for a source to end: starting a clip sets the
 * timer, Update counts it down and draws another clip when it runs out. Setup has to come first,
 * as it builds the sources in step with `clips`, so that one index, currentClip, serves both
 * lists. Stop and the pause calls reach only the source at that index.
 */
#include "game/audio/music_player.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/device/random.h"
#include "engine/log/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"

namespace {
constexpr float musicVolume = 0.5f;
}

void MusicPlayer::Setup() {
    currentClip = -1;
    lastClip = -1;
    sources.clear();
    for (Engine::AudioClip& clip : clips) {
        // Whole pieces of music: streamed, so only the one playing is read, a little at a time.
        clip.streamed = true;
        sources.push_back(&GetObject().AddComponent<Engine::AudioSource>(clip, true, musicVolume));
    }
}

void MusicPlayer::Play() {
    isPlaying = true;
    PlayNextClip();
}

void MusicPlayer::Stop() {
    if (currentClip < 0) return;
    isPlaying = false;
    // currentClip keeps its value, so the next Play treats the stopped clip as the last one heard.
    sources[static_cast<std::size_t>(currentClip)]->Stop();
}

void MusicPlayer::PauseSource() {
    if (currentClip >= 0) sources[static_cast<std::size_t>(currentClip)]->Pause();
}

void MusicPlayer::UnpauseSource() {
    if (currentClip >= 0) sources[static_cast<std::size_t>(currentClip)]->Resume();
}

void MusicPlayer::Update() {
    if (!isPlaying) return;
    timer -= Time().deltaTime;
    if (timer <= 0.0f) PlayNextClip();
    if (_debug && debugText && currentClip >= 0) {
        const Engine::AudioSource& source = *sources[static_cast<std::size_t>(currentClip)];
        const float length = clips[static_cast<std::size_t>(currentClip)].length;
        debugText->text = std::to_string(length > 0.0f ? source.PlayingTime() / length : 0.0f);
    }
}

void MusicPlayer::PlayNextClip() {
    // Leaving here also keeps RandomClip from dividing by a count of 0.
    if (sources.empty()) {
        Engine::Log::Error("MusicPlayer " + Name() + " has no clips to play", &GetObject());
        isPlaying = false;
        return;
    }
    if (_debug && currentClip >= 0) {
        const float length = clips[static_cast<std::size_t>(currentClip)].length;
        const float played = sources[static_cast<std::size_t>(currentClip)]->PlayingTime();
        Engine::Log::Info("play next clip; previous stop on " + std::to_string(length > 0.0f ? played / length : 0.0f),
                          &GetObject());
    }
    // Set before the draw, because RandomClip compares against lastClip.
    lastClip = currentClip;
    currentClip = RandomClip();
    // Stopped before the new start: when both indexes name the same source, the other order would
    // silence the clip just begun.
    if (lastClip >= 0) sources[static_cast<std::size_t>(lastClip)]->Stop();
    sources[static_cast<std::size_t>(currentClip)]->Play();
    // A clip of 90 seconds sets 180. A length of 0 leaves the timer at 0, so the next Update draws
    // again.
    timer = 2.0f * clips[static_cast<std::size_t>(currentClip)].length;
    if (_debug) Engine::Log::Info("play next clip on " + Name() + " timer: " + std::to_string(timer), &GetObject());
}

int MusicPlayer::RandomClip() {
    const int count = static_cast<int>(sources.size());
    Engine::IRandom* random = GetScene().GetServices().random;
    const auto draw = [&] {
        if (random != nullptr) return random->Range(0, count);
        // Without a random service the order is still shuffled, from a fixed start.
        fallbackSeed = fallbackSeed * 1103515245u + 12345u;
        // From a seed of 1 the first step gives 1103527590, whose upper half is 16838; with three
        // clips that picks clip 2.
        return static_cast<int>((fallbackSeed >> 16) % static_cast<unsigned>(count));
    };
    int clip = draw();
    // A single clip cannot differ from itself: replay it rather than draw forever.
    if (!enableRepeatClips && count > 1) {
        while (clip == lastClip) clip = draw();
    }
    return clip;
}
