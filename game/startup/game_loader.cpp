#include "game/startup/game_loader.h"

#include <cstdio>

#include "engine/device/clock.h"
#include "engine/log/log.h"
#include "engine/scene/scene.h"
#include "engine/time/wait.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/audio/sound_manager.h"
#include "game/hero/camera_controller.h"
#include "game/persistence/saving_system.h"
#include "game/startup/balance_parser.h"
#include "game/startup/cvs_loader.h"

using Engine::Log;

void GameLoader::OnCreate() { LoadGame(true); }

void GameLoader::OnEnable() {
    if (pageLoader && noticeSubscription == 0) {
        noticeSubscription = pageLoader->OnPageNotice.Add([this](const std::string& text) { ShowNotice(text); });
    }
}

void GameLoader::OnDisable() {
    if (pageLoader && noticeSubscription != 0) pageLoader->OnPageNotice.Remove(noticeSubscription);
    noticeSubscription = 0;
}

void GameLoader::LoadGame(bool needToRestoreState) {
    if (Engine::CanvasGroup* canvas = loadingCanvas.Get()) {
        canvas->GetObject().SetActive(true);
        canvas->SetAlpha(1.0f);
    }
    if (Engine::Object* title = loadingTitle.Get()) title->SetActive(true);
    parseProgress = 0.0f;
    if (Engine::Image* bar = progressBar.Get()) bar->SetFillAmount(0.0f);
    ShowNotice("");
    startedAt = RealSeconds();
    if (needToRestoreState && savings) savings->readyToSaveData = false;
    StartRoutine(ParseGameDataAndRestoreState(needToRestoreState));
}

Engine::Routine GameLoader::ParseGameDataAndRestoreState(bool needToRestoreState) {
    if (parsers) {
        StartRoutine(parsers->ParseGameData());
    } else {
        Log::Error("GameLoader has no balance parser; starting with the editor values", &GetObject());
    }
    while (parseProgress < 1.0f) {
        parseProgress = parsers ? parsers->GetProgress() : 1.0f;
        if (Engine::Image* bar = progressBar.Get()) bar->SetFillAmount(parseProgress);
        co_await Engine::WaitForFrame{};
    }
    if (needToRestoreState) RestoreAndSetUp();
    if (Engine::Object* title = loadingTitle.Get()) title->SetActive(false);
    ShowNotice("");

    Engine::CanvasGroup* canvas = loadingCanvas.Get();
    while (canvas && canvas->Alpha() > 0.0f) {
        canvas->SetAlpha(canvas->Alpha() - fadeStepPerFrame);
        co_await Engine::WaitForFrame{};
        canvas = loadingCanvas.Get();
    }
    if (canvas) canvas->GetObject().SetActive(false);

    if (SoundManager::Instance) {
        SoundManager::Instance->StartBehave();
    } else {
        Log::Warning("No sound manager in the scene; the game starts without music", &GetObject());
    }
    LogPlayBegins();
    OnGameReadyToPlay.Invoke();
}

std::optional<double> GameLoader::RealSeconds() const {
    const Engine::IClock* clock = GetScene().GetServices().clock;
    if (clock == nullptr) return std::nullopt;
    return clock->MonotonicSeconds();
}

void GameLoader::LogPlayBegins() {
    const std::optional<double> now = RealSeconds();
    if (!now || !startedAt) {
        Log::Info("Play begins", &GetObject());
        return;
    }
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.2f", *now - *startedAt);
    Log::Info(std::string("Play begins after ") + seconds + " s of loading", &GetObject());
}

void GameLoader::RestoreAndSetUp() {
    if (savings) {
        savings->RestoreStateOfGame_Binary();
    } else {
        Log::Error("GameLoader has no saving system; the game is not restored", &GetObject());
    }
    if (CameraController* camera = GetScene().FindObjectOfType<CameraController>()) {
        camera->Setup();
    } else {
        Log::Warning("No camera controller in the scene; the camera stays where it is", &GetObject());
    }
    if (savings) savings->readyToSaveData = true;
}

void GameLoader::ShowNotice(const std::string& text) {
    if (Engine::Text* notice = pageNotice.Get()) notice->text = text;
}
