/*
 * Hands out rewards for watched videos. RequestReward queues an action in onVideoViewed and calls
 * ShowVideo, which moves the queue into showingActions and gives the service two callbacks.
 * HandleRewarded runs that list; HandleClosed drops what is left of it and loads the next video.
 * LoadVideo does nothing while loading or showing is set, so those flags must be cleared before it
 * is called.
 */
#include "game/shop/ads.h"

#include <utility>

#include "engine/ads/rewarded_video_service.h"
#include "engine/core/handle.h"
#include "engine/device/device.h"
#include "engine/log/log.h"
#include "engine/scene/scene.h"

Ads* Ads::instance = nullptr;

bool Ads::GrantsRewardWithoutVideo(const Engine::Services& services) {
    return services.device && services.device->SystemLanguage() == Engine::SystemLanguage::Russian;
}

bool Ads::RequestReward(const Engine::Scene& scene, std::function<void()> reward) {
    if (GrantsRewardWithoutVideo(scene.GetServices())) {
        reward();
        return true;
    }
    // An Ads registered by another scene counts as none: its video would not belong to the scene
    // that asked.
    if (!instance || &instance->GetScene() != &scene) {
        Engine::Log::Error("No Ads in the scene; a video reward is not granted");
        return false;
    }
    instance->onVideoViewed.Add(std::move(reward));
    return instance->ShowVideo();
}

void Ads::OnCreate() {
    if (instance && instance != this) {
        Engine::Log::Error("A second Ads in the scene; the first one stays in use", &GetObject());
        return;
    }
    instance = this;
}

void Ads::OnDestroy() {
    // The check lets a refused second Ads go without unregistering the first.
    if (instance == this) instance = nullptr;
}

Engine::IRewardedVideoService* Ads::Service() const { return GetScene().GetServices().rewardedVideos; }

void Ads::Initialize() {
    skipAd = _skipAd;
    useTestAdId = _useTestAdId;
    // Initialization completes on its own; nothing waits for it.
    if (Engine::IRewardedVideoService* service = Service()) service->Initialize();
    LoadVideo();
}

bool Ads::videoAvailable() const {
    const Engine::IRewardedVideoService* service = Service();
    return videoLoaded && !showing && service && service->CanShow();
}

bool Ads::ShowVideo() {
    if (skipAd) {
        Run(onVideoViewed.TakeAll());
        LoadVideo();
        return true;
    }
    if (showing) {
        // Whatever was registered for this request would otherwise ride on the showing video.
        onVideoViewed.Clear();
        return false;
    }
    if (!videoAvailable()) {
        onVideoViewed.Clear();
        LoadVideo();
        return false;
    }
    showingActions = onVideoViewed.TakeAll();
    // Set before Show, because HandleRewarded and HandleClosed ignore calls made while showing is
    // false, even one that comes from inside Show.
    showing = true;
    rewardEarned = false;
    videoLoaded = false;
    const Engine::Handle<Ads> self(this);
    const bool shown = Service()->Show(
        [self] {
            if (Ads* ads = self.Get()) ads->HandleRewarded();
        },
        [self] {
            if (Ads* ads = self.Get()) ads->HandleClosed();
        });
    if (!shown) {
        // Cleared before LoadVideo, which would otherwise return at once and load nothing.
        showing = false;
        showingActions.clear();
        LoadVideo();
    }
    return shown;
}

void Ads::LoadVideo() {
    Engine::IRewardedVideoService* service = Service();
    if (!service || loading || showing) return;
    service->Destroy();
    videoLoaded = false;
    loading = true;
    // The result can arrive after this component is gone; the handle then gives null and the
    // callback does nothing.
    const Engine::Handle<Ads> self(this);
    service->Load(AdUnitId(), [self](bool loaded) {
        if (Ads* ads = self.Get()) ads->HandleLoaded(loaded);
    });
}

void Ads::HandleLoaded(bool loaded) {
    // Cleared on failure too. No retry starts here: the next ShowVideo finds no video and loads
    // again.
    loading = false;
    videoLoaded = loaded;
    if (loaded) onVideoLoaded();
}

void Ads::HandleRewarded() {
    if (!showing || rewardEarned) return;
    rewardEarned = true;
    // The list is emptied before the actions run, so a later HandleClosed finds nothing to drop.
    // showing stays true meanwhile, so an action asking for another video is refused.
    Run(std::exchange(showingActions, {}));
}

void Ads::HandleClosed() {
    if (!showing) return;
    showing = false;
    // Closed before its reward: its actions never run, not even with a later video.
    showingActions.clear();
    LoadVideo();
}

void Ads::Run(std::vector<std::function<void()>> actions) {
    for (const std::function<void()>& action : actions) {
        if (action) action();
    }
}
