#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/ads/rewarded_video_outcomes.h"
#include "engine/ads/rewarded_video_service.h"

namespace Engine {

// The rewarded-video service of runs without a screen (the headless runner, tests): no network,
// no picture, and each video does what `outcomes` says. Loads and shows complete at the next Poll,
// the way a real service reports at a frame boundary.
class ScriptedRewardedVideos : public IRewardedVideoService {
public:
    // `outcomes` must outlive the service.
    explicit ScriptedRewardedVideos(RewardedVideoOutcomes& outcomes) : outcomes(outcomes) {}

    // Delivers what is due: the end of a shown video, then a finished load. Call once per frame.
    void Poll();

    bool IsInitialized() const { return initialized; }
    bool IsShowing() const { return static_cast<bool>(showing); }
    int LoadsRequested() const { return loadsRequested; }
    // The ad unit of the last load.
    const std::string& LastAdUnitId() const { return lastAdUnitId; }

    void Initialize() override { initialized = true; }
    void Load(const std::string& adUnitId, std::function<void(bool loaded)> done) override;
    bool CanShow() const override;
    bool Show(std::function<void()> rewarded, std::function<void()> closed) override;
    void Destroy() override { loaded = false; }

private:
    struct Showing {
        std::function<void()> rewarded;
        std::function<void()> closed;
        bool watched = true;
    };

    RewardedVideoOutcomes& outcomes;
    bool initialized = false;
    bool loaded = false;
    int loadsRequested = 0;
    std::string lastAdUnitId;
    std::function<void(bool)> pendingLoad;
    std::optional<Showing> showing;
};

}  // namespace Engine
