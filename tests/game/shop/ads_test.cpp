/*
 * Drives rewarded videos through a scene with a scripted service, from the first load to the
 * reward, the refusal or the early close. Actions wait in onVideoViewed; an accepted ShowVideo
 * holds them until the service reports the end of the video, and a refused one drops them. The
 * service reports when polled, which the fixture does at the start of a frame, so a test steps the
 * scene once to see what came of a request. With no outcome set, the video ends in its reward.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ads/scripted_rewarded_videos.h"
#include "engine/scene/scene.h"
#include "game/shop/ads.h"
#include "tests/support/fixed_device.h"

namespace {

using Engine::RewardedVideoOutcome;

// An Ads on the headless video service, polled at every frame start as the runner does.
class AdsTest : public ::testing::Test {
protected:
    // The underscored fields are filled inside Load because the component copies them on its first
    // frame.
    void Build(bool skipAd = false, bool useTestAdId = false, bool withService = true) {
        Engine::Services services;
        services.device = &device;
        if (withService) services.rewardedVideos = &videos;
        scene.SetServices(services);
        scene.AddFrameStartHook([this] {
            if (polling) videos.Poll();
        });
        scene.Load([&](Engine::Scene& s) {
            ads = &s.CreateObject("Ads").AddComponent<Ads>();
            ads->_skipAd = skipAd;
            ads->_useTestAdId = useTestAdId;
            ads->releaseAdUnitId = "release-unit";
            ads->testAdUnitId = "test-unit";
        });
    }
    // The first frame initializes and asks for a video, the second brings it.
    void StartAndLoad() {
        scene.Step(0.02f);
        scene.Step(0.02f);
        ASSERT_TRUE(ads->videoAvailable());
    }
    // Registers an action that counts into `runs[index]`.
    void Register(std::size_t index) {
        // Captures the index, not a reference into runs, because a later resize may move the
        // elements. Registering index 1 alone also makes runs[0], which stays 0.
        if (runs.size() <= index) runs.resize(index + 1, 0);
        ads->onVideoViewed.Add([this, index] { ++runs[index]; });
    }

    Testing::FixedDevice device;
    // Declared before videos, which is built from it, and before scene, which is given pointers to
    // device and videos and so must be destroyed first.
    Engine::RewardedVideoOutcomes outcomes;
    Engine::ScriptedRewardedVideos videos{outcomes};
    Engine::Scene scene;
    Ads* ads = nullptr;
    std::vector<int> runs;
    bool polling = true;
};

TEST_F(AdsTest, AWatchedVideoRunsItsActionsOnceThenLoadsTheNext) {
    Build();
    int loaded = 0;
    ads->onVideoLoaded.Add([&] { ++loaded; });
    StartAndLoad();
    EXPECT_EQ(loaded, 1);
    Register(0);
    Register(1);
    ASSERT_TRUE(ads->ShowVideo());
    EXPECT_TRUE(ads->IsShowingVideo());
    EXPECT_FALSE(ads->videoAvailable());
    EXPECT_EQ(runs, (std::vector<int>{0, 0})) << "nothing runs before the reward";

    // The poll at the start of this frame delivers the reward, and by its end the next load is
    // asked for: one load at startup plus this one makes 2.
    scene.Step(0.02f);
    EXPECT_EQ(runs, (std::vector<int>{1, 1}));
    EXPECT_TRUE(ads->onVideoViewed.Empty());
    EXPECT_EQ(videos.LoadsRequested(), 2) << "the next video is on its way";
    scene.Step(0.02f);
    EXPECT_TRUE(ads->videoAvailable());
    EXPECT_EQ(loaded, 2);
    EXPECT_EQ(runs, (std::vector<int>{1, 1})) << "one-shot";
}

TEST_F(AdsTest, SkipAdRunsTheActionsAtOnceWithoutAVideo) {
    Build(/*skipAd=*/true);
    scene.Step(0.02f);
    Register(0);
    EXPECT_TRUE(ads->ShowVideo());
    EXPECT_EQ(runs[0], 1);
    EXPECT_FALSE(ads->IsShowingVideo());
    EXPECT_FALSE(videos.IsShowing());
    EXPECT_TRUE(ads->onVideoViewed.Empty());
}

TEST_F(AdsTest, TheSceneValuesAreCopiedOnTheFirstFrameAndPickTheAdUnit) {
    struct Case {
        bool useTestAdId;
        const char* unit;
    };
    for (const Case& c : {Case{false, "release-unit"}, Case{true, "test-unit"}}) {
        // Each case needs its own scene, since the copy is made when the component starts. _skipAd
        // is on in both, and the service is still initialized and given the ad unit.
        Engine::Scene fresh;
        Engine::RewardedVideoOutcomes choice;
        Engine::ScriptedRewardedVideos service{choice};
        Engine::Services services;
        services.rewardedVideos = &service;
        fresh.SetServices(services);
        Ads* made = nullptr;
        fresh.Load([&](Engine::Scene& s) {
            made = &s.CreateObject("Ads").AddComponent<Ads>();
            made->_skipAd = true;
            made->_useTestAdId = c.useTestAdId;
            made->releaseAdUnitId = "release-unit";
            made->testAdUnitId = "test-unit";
        });
        EXPECT_FALSE(made->skipAd) << "false until the component starts";
        EXPECT_FALSE(made->useTestAdId);
        fresh.Step(0.02f);
        EXPECT_TRUE(made->skipAd);
        EXPECT_EQ(made->useTestAdId, c.useTestAdId);
        EXPECT_TRUE(service.IsInitialized());
        EXPECT_EQ(service.LastAdUnitId(), c.unit);
    }
}

TEST_F(AdsTest, WithNoVideoTheRequestFailsDropsItsActionsAndALaterOneSucceeds) {
    Build();
    StartAndLoad();
    // Setting this outcome makes videoAvailable false although a video has loaded, so the refusal
    // can be tested. The refused call starts another load, which the next frame finishes.
    outcomes.SetNext(RewardedVideoOutcome::Unavailable);
    EXPECT_FALSE(ads->videoAvailable());
    Register(0);
    EXPECT_FALSE(ads->ShowVideo());
    EXPECT_TRUE(ads->onVideoViewed.Empty());
    EXPECT_TRUE(ads->IsLoadingVideo());
    scene.Step(0.02f);
    EXPECT_EQ(runs[0], 0);

    Register(1);
    ASSERT_TRUE(ads->ShowVideo()) << "the load after the refusal brought a video";
    scene.Step(0.02f);
    EXPECT_EQ(runs, (std::vector<int>{0, 1}));
}

TEST_F(AdsTest, AVideoClosedBeforeItsRewardDropsItsActionsForGood) {
    Build();
    StartAndLoad();
    Register(0);
    outcomes.SetNext(RewardedVideoOutcome::Close);
    ASSERT_TRUE(ads->ShowVideo());
    scene.Step(0.02f);
    EXPECT_FALSE(ads->IsShowingVideo());
    EXPECT_TRUE(ads->onVideoViewed.Empty());
    scene.Step(0.02f);

    // The next watched video runs only what was registered for it.
    Register(1);
    ASSERT_TRUE(ads->ShowVideo());
    scene.Step(0.02f);
    EXPECT_EQ(runs, (std::vector<int>{0, 1}));
}

TEST_F(AdsTest, ARequestWhileAVideoShowsIsRefusedAndGetsNoFreeReward) {
    Build();
    StartAndLoad();
    Register(0);
    ASSERT_TRUE(ads->ShowVideo());
    // Action 0 was taken out of onVideoViewed when its video was accepted, so the refusal clears
    // action 1 alone and the running video still pays action 0, giving {1, 0}.
    Register(1);
    EXPECT_FALSE(ads->ShowVideo());
    EXPECT_TRUE(ads->onVideoViewed.Empty());
    scene.Step(0.02f);
    EXPECT_EQ(runs, (std::vector<int>{1, 0}));
}

TEST_F(AdsTest, OnlyOneLoadRunsAtATime) {
    Build();
    scene.Step(0.02f);
    ASSERT_TRUE(ads->IsLoadingVideo());
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(ads->ShowVideo());
    EXPECT_EQ(videos.LoadsRequested(), 1);
    scene.Step(0.02f);
    EXPECT_TRUE(ads->videoAvailable());
}

TEST_F(AdsTest, RewardRequestsFollowTheLanguageRule) {
    struct Case {
        Engine::SystemLanguage language;
        bool grantedAtOnce;
    };
    for (const Case& c : {Case{Engine::SystemLanguage::Russian, true}, Case{Engine::SystemLanguage::English, false},
                          Case{Engine::SystemLanguage::Ukrainian, false}}) {
        device.SetSystemLanguage(c.language);
        EXPECT_EQ(Ads::GrantsRewardWithoutVideo(Engine::Services{&device}), c.grantedAtOnce);
    }
    EXPECT_FALSE(Ads::GrantsRewardWithoutVideo(Engine::Services{})) << "no device: videos as usual";

    Build();
    StartAndLoad();
    int granted = 0;
    // The language is read at request time, so switching it on the device changes the answer
    // without a new scene: Russian raises granted to 1 at once, English needs the poll in the next
    // frame to reach 2.
    device.SetSystemLanguage(Engine::SystemLanguage::Russian);
    EXPECT_TRUE(Ads::RequestReward(scene, [&] { ++granted; }));
    EXPECT_EQ(granted, 1);
    EXPECT_FALSE(videos.IsShowing());

    device.SetSystemLanguage(Engine::SystemLanguage::English);
    EXPECT_TRUE(Ads::RequestReward(scene, [&] { ++granted; }));
    EXPECT_EQ(granted, 1) << "only once the video is watched";
    scene.Step(0.02f);
    EXPECT_EQ(granted, 2);
}

TEST_F(AdsTest, WithoutAServiceNoVideoIsEverShown) {
    Build(false, false, /*withService=*/false);
    scene.Step(0.02f);
    Register(0);
    EXPECT_FALSE(ads->ShowVideo());
    EXPECT_TRUE(ads->onVideoViewed.Empty());
    EXPECT_EQ(runs[0], 0);
}

TEST_F(AdsTest, AVideoThatEndsAfterItsAdsIsGoneRunsNothing) {
    Build();
    StartAndLoad();
    Register(0);
    ASSERT_TRUE(ads->ShowVideo());
    // With polling off, the step finishes the removal while the video's end is still pending, and
    // the Poll by hand then reports it. After the step ads must not be used, so the checks read
    // Ads::instance and runs.
    polling = false;
    scene.Destroy(ads->GetObject());
    scene.Step(0.02f);
    videos.Poll();
    EXPECT_EQ(Ads::instance, nullptr);
    EXPECT_EQ(runs[0], 0);
}

}  // namespace
