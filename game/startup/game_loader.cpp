/*
 * Runs the start of the game as one routine spread over frames. LoadGame resets the loading screen
 * before it starts that routine, which then waits on the parsers' progress, restores, waits on the
 * offline replay and fades out. The screen's parts are tested for null before use, so the sequence
 * reaches its end without them. Page notices arrive beside it through an event subscription and
 * share one text line with the replay's message.
 */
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
#include "game/persistence/offline_time_accomplisher.h"
#include "game/persistence/saving_system.h"
#include "game/startup/balance_parser.h"
#include "game/startup/cvs_loader.h"
#include "game/startup/localization_manager.h"
#include "game/startup/parser_localization.h"
#include "game/ui/text_keys.h"

using Engine::Log;

void GameLoader::OnCreate() { LoadGame(true); }

void GameLoader::OnEnable() {
    // An id of 0 means not subscribed; the test keeps a second enable from adding a second
    // handler, which would show each notice twice.
    if (pageLoader && noticeSubscription == 0) {
        noticeSubscription = pageLoader->OnPageNotice.Add([this](const PageNotice& notice) { ShowNotice(notice); });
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
    ClearNotice();
    startedAt = RealSeconds();
    // Has to come before StartRoutine, whose first stretch runs inside the call. With
    // needToRestoreState false the flag is left as it is, since RestoreAndSetUp, which sets it
    // again, is then not run.
    if (needToRestoreState && savings) savings->readyToSaveData = false;
    StartRoutine(ParseGameDataAndRestoreState(needToRestoreState));
}

Engine::Routine GameLoader::ParseGameDataAndRestoreState(bool needToRestoreState) {
    if (parsers) {
        // Comes before the parsing starts, so notices about this start's pages can already be
        // worded from the fallback texts.
        ShowKnownTexts();
        StartRoutine(parsers->ParseGameData());
    } else {
        Log::Error("GameLoader has no balance parser; starting with the editor values", &GetObject());
    }
    while (parseProgress < 1.0f) {
        // Without a balance parser the progress counts as complete, so the loop ends after a
        // single frame instead of waiting forever.
        parseProgress = parsers ? parsers->GetProgress() : 1.0f;
        if (Engine::Image* bar = progressBar.Get()) bar->SetFillAmount(parseProgress);
        co_await Engine::WaitForFrame{};
    }
    if (needToRestoreState) {
        RestoreAndSetUp();
        const Engine::RoutineHandle replay = StartOfflineReplay();
        Engine::Text* line = pageNotice.Get();
        if (replay.IsRunning() && line != nullptr) line->text = LocalizationManager::GetTranslate("offline_catchingUp");
        // The loop is entered only for the fast replay, whose handle exists only when
        // timeAccomplisher is set; that is why Progress() needs no null test here.
        while (replay.IsRunning()) {
            if (Engine::Image* bar = progressBar.Get()) bar->SetFillAmount(timeAccomplisher->Progress());
            co_await Engine::WaitForFrame{};
        }
    }
    if (Engine::Object* title = loadingTitle.Get()) title->SetActive(false);
    ClearNotice();

    Engine::CanvasGroup* canvas = loadingCanvas.Get();
    // The fade goes by frames, not seconds: from 1.0 in steps of 0.02 it takes about 50 frames, or
    // some 0.8 s at 60 frames a second.
    while (canvas && canvas->Alpha() > 0.0f) {
        canvas->SetAlpha(canvas->Alpha() - fadeStepPerFrame);
        co_await Engine::WaitForFrame{};
        // Fetched again after the wait, because the canvas may have gone in the meantime; a
        // pointer kept across the frame could dangle.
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
    // Stays last, so that no automatic save can store a half-restored game.
    if (savings) savings->readyToSaveData = true;
}

Engine::RoutineHandle GameLoader::StartOfflineReplay() {
    if (timeAccomplisher == nullptr) return {};
    if (!fastOfflineReplay) {
        // This replay runs on beside the game, so the empty handle tells the caller not to wait
        // for it.
        timeAccomplisher->StartRoutine(timeAccomplisher->AccomplishOfflineTime());
        return {};
    }
    return timeAccomplisher->StartRoutine(timeAccomplisher->AccomplishOfflineTimeFast());
}

void GameLoader::ShowNotice(const PageNotice& notice) {
    Engine::Text* line = pageNotice.Get();
    if (line == nullptr) return;
    std::string text = LocalizationManager::GetTranslate(std::string(TextKeys::LoadingNotice(notice.kind)));
    const std::string page = LocalizationManager::GetTranslate(TextKeys::PageName(notice.page));
    // The translated text marks the page name's place with "{0}", 3 characters long. A page
    // without a translated name appears under its raw one, and without a translated text the log's
    // line is shown whole.
    const std::size_t slot = text.find("{0}");
    if (slot != std::string::npos) text.replace(slot, 3, page.empty() ? notice.page : page);
    line->text = text.empty() ? notice.text : text;
}

void GameLoader::ClearNotice() {
    if (Engine::Text* line = pageNotice.Get()) line->text.clear();
}

void GameLoader::ShowKnownTexts() {
    if (pageLoader == nullptr || parsers == nullptr) return;
    for (GoogleSheetParserBase* parser : parsers->parsers) {
        auto* texts = parser ? parser->As<Parser_Localization>() : nullptr;
        if (texts == nullptr || texts->SheetId().empty()) continue;
        SheetPage page = pageLoader->ReadFallback(texts->SheetId(), texts->PageId());
        // Skipped here because ProcessPage would report an empty page as a problem, though the
        // download may still bring one.
        if (page.text.empty()) continue;
        texts->ReceiveRawData(std::move(page.text));
        texts->ProcessPage();
    }
}
