#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/signal/event.h"
#include "game/shop/one_shot_actions.h"

namespace Engine {
class IRewardedVideoService;
struct Services;
}  // namespace Engine

// Rewards for watching a video: a caller registers what to do once a video has been watched, then
// asks for a video. Keeps one video loaded ahead through the platform's rewarded-video service,
// shows it on request, runs the registered actions when the viewer has earned the reward, and loads
// the next one.
//
// Each video runs only the actions registered before it was asked for: a video closed before its
// reward drops them, and a request refused (no video, or one already showing) drops whatever was
// registered for it. A caller whose reward depends on its own state (a build still running) checks
// that state in its action, since the reward can come frames later.
class Ads : public Engine::Component {
public:
    // The single one of the scene, registered on creation.
    static Ads* instance;

    // Scene values (from data/ads_settings.json).
    bool _skipAd = false;
    bool _useTestAdId = false;
    std::string releaseAdUnitId;
    std::string testAdUnitId;

    // One-shot actions for the next requested video.
    OneShotActions onVideoViewed;
    // Raised when a video has been loaded.
    Engine::Event<> onVideoLoaded;

    // Copies of the scene values, taken on the first frame; false until then.
    bool skipAd = false;
    bool useTestAdId = false;

    // The one rule of who gets video rewards without a video: on a device whose system language is
    // Russian every such reward is granted at once. Every caller asks this.
    static bool GrantsRewardWithoutVideo(const Engine::Services& services);
    // What a reward button does: grants `reward` at once where the rule above says so, else
    // registers it and asks the scene's `Ads` for a video. False when no video could be shown (the
    // reward is then dropped) or the scene has no `Ads`.
    static bool RequestReward(const Engine::Scene& scene, std::function<void()> reward);

    // A video is loaded, none is showing, and the service says it can be shown.
    bool videoAvailable() const;
    bool IsShowingVideo() const { return showing; }
    bool IsLoadingVideo() const { return loading; }

    // With skip-ad: runs the registered actions at once and returns true. While a video shows, or
    // with none available: drops the registered actions, loads a video if none is on its way, and
    // returns false. Otherwise shows the video and returns true; its actions run when the viewer
    // has earned the reward.
    bool ShowVideo();

    // Copies the scene values, initializes the service and loads the first video.
    void Initialize();

    void OnCreate() override;
    void Start() override { Initialize(); }
    void OnDestroy() override;

private:
    Engine::IRewardedVideoService* Service() const;
    const std::string& AdUnitId() const { return useTestAdId ? testAdUnitId : releaseAdUnitId; }
    // One load at a time: a request while one is on its way waits for that one.
    void LoadVideo();
    void HandleLoaded(bool loaded);
    void HandleRewarded();
    void HandleClosed();
    static void Run(std::vector<std::function<void()>> actions);

    bool videoLoaded = false;
    bool loading = false;
    bool showing = false;
    bool rewardEarned = false;
    std::vector<std::function<void()>> showingActions;
};
