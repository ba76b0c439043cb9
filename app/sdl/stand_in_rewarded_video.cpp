/*
 * Plays a pretend rewarded video as a panel in the scene. Load only stores its callback, and Poll,
 * hooked to the start of each frame, answers it. Show then builds the panel, whose
 * StandInVideoPanel component counts down and comes back to End through onEnd, where the game's
 * callbacks run. Each show uses up the load, so another Load has to be answered before the next
 * Show can succeed.
 */
#include "app/sdl/stand_in_rewarded_video.h"

#include <cmath>
#include <string>
#include <utility>

#include "app/sdl/stand_in_video_panel.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace App {

namespace {

// Over every other screen canvas of the game.
constexpr int panelSortingOrder = 1000;
constexpr float referenceHeight = 720.0f;

Engine::Object& UiChild(Engine::Scene& scene, const std::string& name, Engine::Object& parent) {
    Engine::Object& object = scene.CreateObject(name, &parent);
    object.SetLayer("UI");
    return object;
}

// The box height follows the text size: a size of 56 gives 89.6.
Engine::Text& Label(Engine::Scene& scene, Engine::Object& parent, const std::string& name, const std::string& text,
                    float size, Engine::Vector2 position) {
    Engine::Object& object = UiChild(scene, name, parent);
    object.AddComponent<Engine::RectTransform>().Place({0.5f, 0.5f}, position, {900.0f, size * 1.6f});
    auto& label = object.AddComponent<Engine::Text>(text, size);
    label.color = Engine::Color::Hex(0xF4EEDC);
    return label;
}

}  // namespace

StandInRewardedVideo::StandInRewardedVideo(Engine::Scene& scene_, Engine::RewardedVideoOutcomes& outcomes_,
                                           float seconds_)
    : scene(scene_), outcomes(outcomes_), seconds(seconds_) {
    frameHook = scene.AddFrameStartHook([this] { Poll(); });
}

StandInRewardedVideo::~StandInRewardedVideo() {
    // The hook captured this object, so it has to go before the object does.
    scene.RemoveFrameStartHook(frameHook);
    if (Engine::Object* shown = panel.Get()) {
        // The scene outlives the service: the panel must not report to it any more.
        if (auto* counter = shown->GetComponent<StandInVideoPanel>()) counter->onEnd = nullptr;
        scene.Destroy(*shown);
    }
}

// Drops a video that was already loaded and leaves the answer to Poll, so `done` never runs inside
// this call.
void StandInRewardedVideo::Load(const std::string&, std::function<void(bool loaded)> done) {
    loaded = false;
    pendingLoad = std::move(done);
    outcomes.LoadStarted();
}

// Refuses while a panel is still up, so two videos cannot overlap, and when the outcomes say that
// none is available, even if one was loaded.
bool StandInRewardedVideo::CanShow() const {
    return initialized && loaded && !panel && !outcomes.VideoUnavailable();
}

bool StandInRewardedVideo::Show(std::function<void()> onRewarded, std::function<void()> onClosed) {
    // A refused show touches neither callback: the caller learns of it from the return value
    // alone.
    if (!CanShow()) return false;
    loaded = false;
    rewarded = std::move(onRewarded);
    closed = std::move(onClosed);
    BuildPanel(outcomes.TakeWatchedForShow());
    return true;
}

void StandInRewardedVideo::Poll() {
    if (!pendingLoad) return;
    // Moved out and cleared before the call, because `done` may call Load again. Clearing
    // afterwards would throw that new request away.
    std::function<void(bool)> done = std::move(pendingLoad);
    pendingLoad = nullptr;
    // A load answered before Initialize was called reports false.
    loaded = initialized;
    done(loaded);
}

void StandInRewardedVideo::BuildPanel(bool watched) {
    Engine::Object& root = scene.CreateObject(panelName);
    root.SetLayer("UI");
    auto& canvas = root.AddComponent<Engine::Canvas>();
    canvas.sortingOrder = panelSortingOrder;
    canvas.referenceHeight = referenceHeight;

    // The backdrop takes every tap, so nothing of the game underneath reacts while it shows.
    Engine::Object& backdrop = UiChild(scene, panelName + std::string(" backdrop"), root);
    backdrop.AddComponent<Engine::RectTransform>().Stretch();
    backdrop.AddComponent<Engine::Image>("", Engine::Color::Hex(0x10141C, 0.96f));
    Label(scene, backdrop, "Rewarded video title", "Advertisement", 56.0f, {0.0f, 90.0f});
    // Rounds up as the panel does on its updates, so the first text agrees with the later ones:
    // 5.0 seconds show as 5, and 4.2 would also show as 5.
    Engine::Text& countdown = Label(scene, backdrop, "Rewarded video countdown",
                                    "Reward in " + std::to_string(static_cast<int>(std::ceil(seconds))) + " s", 34.0f,
                                    {0.0f, 0.0f});

    Engine::Object& button = UiChild(scene, closeButtonName, backdrop);
    button.AddComponent<Engine::RectTransform>().Place({0.5f, 0.5f}, {0.0f, -120.0f}, {220.0f, 64.0f});
    button.AddComponent<Engine::Image>("ui/button", Engine::Color::Hex(0xFFFFFF, 0.9f));
    Engine::Object& label = UiChild(scene, closeButtonName + std::string(" label"), button);
    label.AddComponent<Engine::RectTransform>().Stretch();
    label.AddComponent<Engine::Text>("Close", 28.0f).color = Engine::Color::Hex(0xFFFFFF);

    auto& counter = root.AddComponent<StandInVideoPanel>();
    counter.countdown = Engine::Handle<Engine::Text>(countdown);
    counter.secondsLeft = seconds;
    // A video that is not to be watched still gets a panel; its first update ends it, so the
    // callbacks take the same path as after a real countdown.
    counter.closeAtOnce = !watched;
    counter.onEnd = [this](bool watchedToEnd) { End(watchedToEnd); };
    const Engine::Handle<StandInVideoPanel> handle(counter);
    // Holds a handle and not a reference, so a click that comes after the panel is gone finds
    // nothing and does nothing.
    button.AddComponent<Engine::Button>().onClick.AddSceneListener([handle] {
        if (StandInVideoPanel* shown = handle.Get()) shown->Close();
    });
    panel = Engine::Handle<Engine::Object>(root);
}

// The panel has already asked for its own destruction when it calls this, so only the handle is
// dropped here, which lets CanShow succeed again. Both callbacks are taken out before either runs,
// so one that starts another show cannot have its new callbacks mixed up with these. The reward
// comes first, and the closing is reported with or without it.
void StandInRewardedVideo::End(bool watched) {
    panel.Reset();
    std::function<void()> onRewarded = std::exchange(rewarded, nullptr);
    std::function<void()> onClosed = std::exchange(closed, nullptr);
    if (watched && onRewarded) onRewarded();
    if (onClosed) onClosed();
}

}  // namespace App
