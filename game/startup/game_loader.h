#pragma once

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/signal/event.h"
#include "game/startup/page_source.h"
#include "engine/time/routine.h"

namespace Engine {
class CanvasGroup;
class Image;
class Object;
class Text;
}  // namespace Engine

class BalanceParser;
class CVSLoader;
class OfflineTimeAccomplisher;
class SavingSystem;

// The startup sequence: shows the loading screen, has every balance page downloaded and parsed,
// restores the saved game, puts the camera on the hero, allows saving, fades the loading screen
// out, starts the music and announces that the game is ready. Runs again after the developer
// panel deletes the save.
class GameLoader : public Engine::Component {
public:
    static constexpr float fadeStepPerFrame = 0.02f;

    // The loading screen's root group; its alpha applies to everything under it.
    Engine::Handle<Engine::CanvasGroup> loadingCanvas;
    Engine::Handle<Engine::Object> loadingTitle;
    BalanceParser* parsers = nullptr;
    SavingSystem* savings = nullptr;
    // Replays the time away once the restore has finished, before the loading screen fades: the fast
    // replay while the loading screen shows its progress, or (without `fastOfflineReplay`) one round
    // per frame of play. Optional.
    OfflineTimeAccomplisher* timeAccomplisher = nullptr;
    bool fastOfflineReplay = true;
    float parseProgress = 0.0f;
    // Raised once at the end of each run of the sequence.
    Engine::Event<> OnGameReadyToPlay;

    // Loading-screen feedback: a bar that follows the parsing progress and a line that names a page
    // being retried or taken from a fallback. Both optional.
    Engine::Handle<Engine::Image> progressBar;
    Engine::Handle<Engine::Text> pageNotice;
    CVSLoader* pageLoader = nullptr;

    // Shows the loading screen and starts the sequence; its first stretch runs inside this call.
    // Automatic saving stays off from here until this run's restore has finished, so that nothing
    // the previous run held can be written over a save that was just deleted.
    void LoadGame(bool needToRestoreState);

    // Calls LoadGame(true).
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine ParseGameDataAndRestoreState(bool needToRestoreState);
    void RestoreAndSetUp();
    // The fast replay's routine, or none when the replay runs frame by frame or there is no replayer.
    Engine::RoutineHandle StartOfflineReplay();
    // Words a page's notice in the player's language, naming the page by what it holds.
    void ShowNotice(const PageNotice& notice);
    void ClearNotice();
    // Until the texts page of this start arrives, the loading screen speaks from the last good
    // copy (the cached download, else the shipped page).
    void ShowKnownTexts();
    // Real seconds on the clock service's monotonic clock; none without a clock.
    std::optional<double> RealSeconds() const;
    // "Play begins after 1.84 s of loading": the moment a player can act, and what the start cost.
    void LogPlayBegins();

    Engine::SubscriptionId noticeSubscription = 0;
    std::optional<double> startedAt;
};
