#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/ads/rewarded_video_outcomes.h"
#include "engine/ads/rewarded_video_service.h"
#include "engine/core/handle.h"

namespace Engine {
class Object;
class Scene;
}  // namespace Engine

namespace App {

// The desktop's rewarded videos. No advertising network runs here, so a "video" is a full-screen
// panel that counts down a few seconds of real time: its "Close" button ends it without the reward,
// the end of the countdown earns it. The panel is made of the scene's own interface elements, so
// input scripts can press its button and scene dumps show it; it also follows the outcome a script
// chose (a closed video closes at once, an unavailable one is not offered).
class StandInRewardedVideo : public Engine::IRewardedVideoService {
public:
    static constexpr float defaultSeconds = 5.0f;
    static constexpr const char* panelName = "Rewarded video";
    static constexpr const char* closeButtonName = "Rewarded video close button";

    // Loads complete at the start of the next frame of `scene`. Both must outlive the service.
    StandInRewardedVideo(Engine::Scene& scene, Engine::RewardedVideoOutcomes& outcomes,
                         float seconds = defaultSeconds);
    ~StandInRewardedVideo() override;
    StandInRewardedVideo(const StandInRewardedVideo&) = delete;
    StandInRewardedVideo& operator=(const StandInRewardedVideo&) = delete;

    void Initialize() override { initialized = true; }
    void Load(const std::string& adUnitId, std::function<void(bool loaded)> done) override;
    bool CanShow() const override;
    bool Show(std::function<void()> rewarded, std::function<void()> closed) override;
    void Destroy() override { loaded = false; }

private:
    void Poll();
    void BuildPanel(bool watched);
    void End(bool watched);

    Engine::Scene& scene;
    Engine::RewardedVideoOutcomes& outcomes;
    float seconds;
    std::uint64_t frameHook = 0;
    bool initialized = false;
    bool loaded = false;
    std::function<void(bool)> pendingLoad;
    std::function<void()> rewarded;
    std::function<void()> closed;
    Engine::Handle<Engine::Object> panel;
};

}  // namespace App
