#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace Engine {
class AudioSource;
}

class MusicPlayer;

// The village and battle themes and the win and lose effects; one theme plays at a time.
class SoundManager : public Engine::Component {
public:
    static inline SoundManager* Instance = nullptr;

    MusicPlayer* villagePlayer = nullptr;
    MusicPlayer* battlePlayer = nullptr;
    Engine::AudioClip winSound;
    Engine::AudioClip loseSound;

    // Registers the instance, sets up both players and adds the effects source.
    void OnCreate() override;
    void OnDestroy() override;

    // The first call plays the village theme; later calls do nothing.
    void StartBehave();
    void PlayVillageTheme();
    void PlayBattleTheme();
    void PlayWinSound();
    void PlayloseSound();
    void HandleOpenDevPanel();
    void HandleCloseDevPanel();

    bool IsWorking() const { return isWorking; }
    Engine::AudioSource* EffectsSource() const { return source; }

private:
    Engine::AudioSource* source = nullptr;
    bool isWorking = false;
};
