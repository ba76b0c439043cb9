#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/signal/event.h"

namespace Engine {
class AudioSource;
class Button;
class EventSystem;
}

class MusicPlayer;

// The village and battle themes, the win and lose effects and the buttons' click; one theme plays
// at a time.
class SoundManager : public Engine::Component {
public:
    static inline SoundManager* Instance = nullptr;

    MusicPlayer* villagePlayer = nullptr;
    MusicPlayer* battlePlayer = nullptr;
    Engine::AudioClip winSound;
    Engine::AudioClip loseSound;
    // Heard on every button a pointer clicks, through `uiEvents`; quieter than the other effects.
    Engine::AudioClip clickSound;
    Engine::Handle<Engine::EventSystem> uiEvents;

    // Registers the instance, sets up both players, adds the effects source and listens to the
    // buttons' clicks.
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
    // The click once on the effects source; nothing while the effects are silenced (volume 0).
    void PlayClickSound();

    bool IsWorking() const { return isWorking; }
    Engine::AudioSource* EffectsSource() const { return source; }

private:
    void HandleButtonClick(Engine::Button&) { PlayClickSound(); }

    Engine::AudioSource* source = nullptr;
    Engine::SubscriptionId clickSubscription = 0;
    bool isWorking = false;
};
