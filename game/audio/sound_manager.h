#pragma once

#include "engine/core/component.h"
#include "game/audio/audio_clip.h"

class MusicPlayer;
class MusicSource;

// The village and battle themes and the win and lose effects; one theme plays at a time.
class SoundManager : public Engine::Component {
public:
    static inline SoundManager* Instance = nullptr;

    MusicPlayer* villagePlayer = nullptr;
    MusicPlayer* battlePlayer = nullptr;
    AudioClip winSound;
    AudioClip loseSound;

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
    MusicSource* EffectsSource() const { return source; }

private:
    MusicSource* source = nullptr;
    bool isWorking = false;
};
