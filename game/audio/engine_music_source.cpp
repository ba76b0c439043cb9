/*
 * Passes each playback call on to an engine audio source, which is added to this object by the
 * first call that needs it. The two queries don't add one: until then they report not playing and
 * second 0.
 */
#include "game/audio/engine_music_source.h"

#include "engine/audio/audio_source.h"
#include "engine/core/object.h"

namespace {

// The path stays behind: the engine's clip is built from the name and the length alone.
Engine::AudioClip ToEngineClip(const AudioClip& clip) { return Engine::AudioClip{clip.name, clip.length}; }

}  // namespace

Engine::AudioSource& EngineMusicSource::Source() {
    if (!source) source = &GetObject().AddComponent<Engine::AudioSource>();
    return *source;
}

void EngineMusicSource::SetClip(const AudioClip* value) {
    clip = value;
    if (clip) Source().SetClip(ToEngineClip(*clip));
}

void EngineMusicSource::SetLoop(bool loop) { Source().SetLoop(loop); }
void EngineMusicSource::SetVolume(float volume) { Source().SetVolume(volume); }
void EngineMusicSource::Play() { Source().Play(); }
void EngineMusicSource::Stop() { Source().Stop(); }
void EngineMusicSource::Pause() { Source().Pause(); }
void EngineMusicSource::UnPause() { Source().Resume(); }
void EngineMusicSource::PlayOneShot(const AudioClip& shot) { Source().PlayOneShot(ToEngineClip(shot)); }

bool EngineMusicSource::IsPlaying() const { return source && source->IsPlaying(); }
float EngineMusicSource::PlayingTime() const { return source ? source->PlayingTime() : 0.0f; }
