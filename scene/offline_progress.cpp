/*
 * Assembles the replay of time spent away and the panel that reports on it. The accomplisher is
 * created first and given its pacing and its cap, since the summary's presentor needs a handle to
 * it. The caller gets pointers to the accomplisher, its save entity and the presentor, while the
 * components themselves stay on the scene's objects.
 */
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/persistence/offline_time_accomplisher.h"
#include "game/persistence/saveable_entity.h"
#include "game/startup/localized_text.h"
#include "game/ui/offline_summary_presentor.h"
#include "scene/village_parts.h"

using namespace Engine;

namespace {

// A unit's replay steps stand for frames of the game's normal length, ten of them per frame while
// the replay runs frame by frame; an absence counts for a day at most, so that a week away does
// not empty the sheets' pacing into one return.
constexpr int replayStepsPerFrame = 10;
constexpr double maxOfflineHours = 24.0;
constexpr float normalFrameSeconds = 1.0f / 60.0f;
// The loading screen is drawn again at least this often while a long replay runs.
constexpr double replayBudgetSecondsPerFrame = 0.05;
constexpr double summaryMinimumAwaySeconds = 60.0;
constexpr int summaryLineCount = 6;
constexpr Vector2 summarySize{820.0f, 380.0f};

// The presentor sits on the holder and only the panel below it is switched off, so the presentor's
// own object stays active while the summary is hidden.
OfflineSummaryPresentor& BuildSummaryPanel(Scene& scene, Object& canvas, OfflineTimeAccomplisher& accomplisher) {
    Object& holder = UiObject(scene, "Offline summary", canvas);
    holder.AddComponent<RectTransform>().Stretch();
    auto& presentor = holder.AddComponent<OfflineSummaryPresentor>();
    presentor.accomplisher = Handle<OfflineTimeAccomplisher>(accomplisher);
    presentor.minimumAwaySeconds = summaryMinimumAwaySeconds;

    Object& panel = UiObject(scene, "Offline summary panel", holder);
    panel.AddComponent<RectTransform>().Place({0.5f, 0.5f}, {0.0f, -40.0f}, summarySize);
    panel.AddComponent<Image>("ui/panel", Color::Hex(0x1E2A38, 0.95f));
    // Lines are placed 52 apart, starting 50 below the panel's top edge: the third, at index 2,
    // lies at -154. Index 0 is the larger title, which leaves five lines for the report.
    for (int i = 0; i < summaryLineCount; ++i) {
        Object& line = UiObject(scene, "Offline summary line " + std::to_string(i + 1), panel);
        const bool title = i == 0;
        line.AddComponent<RectTransform>().Place({0.5f, 1.0f}, {0.0f, -50.0f - 52.0f * static_cast<float>(i)},
                                                 {summarySize.x - 40.0f, 48.0f});
        auto& text = line.AddComponent<Text>("", title ? 36.0f : 24.0f);
        text.color = title ? Color::Hex(0xFFE9A8) : Color::Hex(0xE8EEF4);
        // Added from top to bottom, so an index in this list matches the line's place on the
        // panel.
        presentor.lines.emplace_back(text);
    }
    Object& close = UiObject(scene, "Offline summary button", panel);
    close.AddComponent<RectTransform>().Place({0.5f, 0.0f}, {0.0f, 50.0f}, {380.0f, 64.0f});
    close.AddComponent<Image>("ui/button", Color::Hex(0xFFFFFF, 0.9f));
    Object& label = UiObject(scene, "Offline summary button label", close);
    label.AddComponent<RectTransform>().Stretch();
    label.AddComponent<Text>("", 26.0f).color = Color::Hex(0x2A2118);
    label.AddComponent<LocalizedText>().key = "offline_ok";
    // The listener captures a handle and tests it, so a click after the presentor is gone does
    // nothing.
    const Handle<OfflineSummaryPresentor> target(presentor);
    close.AddComponent<Button>().onClick.AddSceneListener([target] {
        if (target) target->Close();
    });
    presentor.panel = Handle<Object>(panel);
    // Hidden only after all its children are built and wired.
    panel.SetActive(false);
    return presentor;
}

}  // namespace

OfflineProgress BuildOfflineProgress(Scene& scene, Object& systems, Object& canvas) {
    OfflineProgress progress;
    Object& object = scene.CreateObject("Offline time", &systems);
    auto& accomplisher = object.AddComponent<OfflineTimeAccomplisher>();
    // Ten steps of 1/60 s carry a unit's replay about 0.17 s forward per drawn frame.
    accomplisher.updatesCountPerFrame = replayStepsPerFrame;
    // The cap is written in hours but handed over in seconds: 24 hours become 86400.
    accomplisher.maxOfflineSeconds = maxOfflineHours * 3600.0;
    accomplisher.fastFrameSeconds = normalFrameSeconds;
    // At 0.05 s of replay per frame, the loading screen is redrawn at most about 20 times a
    // second.
    accomplisher.fastBudgetSecondsPerFrame = replayBudgetSecondsPerFrame;
    progress.accomplisher = &accomplisher;
    progress.entity = &MarkSaved(object, "offline_time");
    progress.summary = &BuildSummaryPanel(scene, canvas, accomplisher);
    return progress;
}
