/*
 * Turns game moments into sound: two music players take turns with the themes, and one effects
 * source plays the win, lose and click sounds over them. OnCreate has to run before the win and
 * lose calls, since it adds the source they play through. A missing player is passed over in each
 * call.
 */
#include "game/audio/sound_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/log/log.h"
#include "engine/ui/event_system.h"
#include "game/audio/music_player.h"

namespace {
constexpr float effectsVolume = 0.5f;
// A click is heard on every tap, so it sits well under the win and lose effects.
constexpr float clickVolumeScale = 0.5f;
}

void SoundManager::OnCreate() {
    // The first manager keeps the place; a later one runs without taking it.
    if (Instance == nullptr) Instance = this;
    if (villagePlayer != nullptr) villagePlayer->Setup();
    if (battlePlayer != nullptr) battlePlayer->Setup();
    if (villagePlayer == nullptr || battlePlayer == nullptr) {
        Engine::Log::Error("SoundManager is missing a music player", &GetObject());
    }
    source = &GetObject().AddComponent<Engine::AudioSource>();
    source->SetVolume(effectsVolume);
    if (Engine::EventSystem* events = uiEvents.Get()) {
        clickSubscription = events->OnButtonClick.Add(this, &SoundManager::HandleButtonClick);
    }
}

void SoundManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
    // The event system may be gone by now, so the handle is asked again; id 0 means nothing was
    // subscribed.
    if (Engine::EventSystem* events = uiEvents.Get(); events && clickSubscription != 0) {
        events->OnButtonClick.Remove(clickSubscription);
    }
    clickSubscription = 0;
}

void SoundManager::StartBehave() {
    if (isWorking) return;
    if (villagePlayer != nullptr) villagePlayer->Play();
    // Set even without a village player, so later calls still do nothing.
    isWorking = true;
}

void SoundManager::PlayVillageTheme() {
    // The other theme stops first, so the two don't overlap.
    if (battlePlayer != nullptr) battlePlayer->Stop();
    if (villagePlayer != nullptr) villagePlayer->Play();
}

void SoundManager::PlayBattleTheme() {
    if (villagePlayer != nullptr) villagePlayer->Stop();
    if (battlePlayer != nullptr) battlePlayer->Play();
}

void SoundManager::PlayWinSound() {
    // The village theme isn't started here; that takes a call to PlayVillageTheme.
    if (battlePlayer != nullptr) battlePlayer->Stop();
    source->PlayOneShot(winSound);
}

void SoundManager::PlayloseSound() {
    if (battlePlayer != nullptr) battlePlayer->Stop();
    source->PlayOneShot(loseSound);
}

void SoundManager::HandleOpenDevPanel() {
    // Both are told, whichever theme is on: a player that has started no clip ignores it.
    if (villagePlayer != nullptr) villagePlayer->PauseSource();
    if (battlePlayer != nullptr) battlePlayer->PauseSource();
}

void SoundManager::HandleCloseDevPanel() {
    if (villagePlayer != nullptr) villagePlayer->UnpauseSource();
    if (battlePlayer != nullptr) battlePlayer->UnpauseSource();
}

void SoundManager::PlayClickSound() {
    if (clickSound.name.empty() || source == nullptr || source->Volume() <= 0.0f) return;
    source->PlayOneShot(clickSound, clickVolumeScale);
}
