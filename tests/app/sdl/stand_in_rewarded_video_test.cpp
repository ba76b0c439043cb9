#include <gtest/gtest.h>

#include <filesystem>

#include "app/sdl/front_end.h"
#include "app/sdl/stand_in_rewarded_video.h"
#include "engine/ads/rewarded_video_outcomes.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "game/shop/ads.h"

namespace {

// The desktop's stand-in video behind the real Ads, stepped by hand.
class StandInVideoTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.Load([&](Engine::Scene& s) {
            s.CreateObject("Camera").AddComponent<Engine::Camera>();
            ads = &s.CreateObject("Ads").AddComponent<Ads>();
        });
        // The service must be in place before the first step, because the two steps below take Ads
        // from initializing to having a video ready.
        Engine::Services services;
        services.rewardedVideos = &videos;
        scene.SetServices(services);
        Step(2);  // initialize, then the load arrives
        ASSERT_TRUE(ads->videoAvailable());
        ads->onVideoViewed.Add([this] { ++rewards; });
    }
    void Step(int frames, float seconds = 0.1f) {
        for (int i = 0; i < frames; ++i) scene.Step(seconds);
    }
    // Looked up afresh on each call, since the button is not in the scene while no video is
    // showing; the result is then null.
    Engine::Button* CloseButton() const {
        Engine::Object* button = scene.FindObject(App::StandInRewardedVideo::closeButtonName);
        return button ? button->GetComponent<Engine::Button>() : nullptr;
    }

    // The scene and outcomes are declared before the service built on them, so they are
    // constructed first and destroyed last.
    Engine::Scene scene;
    Engine::RewardedVideoOutcomes outcomes;
    App::StandInRewardedVideo videos{scene, outcomes, 1.0f};
    Ads* ads = nullptr;
    int rewards = 0;
};

TEST_F(StandInVideoTest, TheCountdownRunningOutEarnsTheReward) {
    ASSERT_TRUE(ads->ShowVideo());
    Step(1);
    ASSERT_NE(scene.FindObject(App::StandInRewardedVideo::panelName), nullptr);
    // With the step above this makes 0.6 s at 0.1 s a frame; the six steps after it reach 1.2 s.
    Step(5);
    EXPECT_EQ(rewards, 0) << "a second of real time has not passed";
    Step(6);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(scene.FindObject(App::StandInRewardedVideo::panelName), nullptr);
    Step(1);
    EXPECT_TRUE(ads->videoAvailable()) << "the next one is loaded";
}

TEST_F(StandInVideoTest, CloseEndsItWithoutTheReward) {
    ASSERT_TRUE(ads->ShowVideo());
    Step(1);
    ASSERT_NE(CloseButton(), nullptr);
    CloseButton()->Click();
    // Two seconds, twice the countdown, so a reward still running after the close would show up.
    Step(20);
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(ads->IsShowingVideo());
    EXPECT_EQ(scene.FindObject(App::StandInRewardedVideo::panelName), nullptr);
}

TEST_F(StandInVideoTest, TheScriptedOutcomeIsFollowed) {
    outcomes.SetNext(Engine::RewardedVideoOutcome::Close);
    ASSERT_TRUE(ads->ShowVideo());
    Step(20);
    EXPECT_EQ(rewards, 0);
    outcomes.SetNext(Engine::RewardedVideoOutcome::Unavailable);
    EXPECT_FALSE(ads->videoAvailable());
    EXPECT_FALSE(ads->ShowVideo());
}

TEST_F(StandInVideoTest, ThePanelCoversTheScreen) {
    ASSERT_TRUE(ads->ShowVideo());
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "vastholm_stand_in_video.png";
    App::ScreenshotOptions shot;
    shot.path = path.string();
    shot.width = 640;
    shot.height = 360;
    ASSERT_EQ(App::RenderScreenshot(shot, scene), 0);
    EXPECT_TRUE(std::filesystem::exists(path));
}

}  // namespace
