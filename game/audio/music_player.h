#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace Engine {
class AudioSource;
class Text;
}

// Plays one playlist in random order: each clip is heard twice in a row (its source loops), then
// another is drawn; without `enableRepeatClips` never the same clip twice in a row, unless the
// playlist holds only one.
class MusicPlayer : public Engine::Component {
public:
    bool _debug = false;
    Engine::Handle<Engine::Text> debugText;
    std::vector<Engine::AudioClip> clips;
    bool enableRepeatClips = false;

    // One source per clip, looping, at volume 0.5, not playing; no clip started yet. The clips are
    // marked streamed: a player holds one clip at a time, and music is long.
    void Setup();
    // Starts the next clip at once and keeps the playlist going.
    void Play();
    // Stops the current clip, if one was ever started.
    void Stop();
    void PauseSource();
    void UnpauseSource();

    void Update() override;

    bool IsPlaying() const { return isPlaying; }
    int CurrentClip() const { return currentClip; }
    int LastClip() const { return lastClip; }
    float Timer() const { return timer; }
    // Sources on this object, in the order of `clips`; they live as long as the player.
    const std::vector<Engine::AudioSource*>& Sources() const { return sources; }

private:
    void PlayNextClip();
    int RandomClip();

    std::vector<Engine::AudioSource*> sources;
    float timer = 0.0f;
    int currentClip = -1;
    int lastClip = -1;
    bool isPlaying = false;
    unsigned fallbackSeed = 1;
};
