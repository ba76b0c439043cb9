#include <gtest/gtest.h>

#include "engine/ads/scripted_rewarded_videos.h"
#include "game/buildings/learning_canceler.h"
#include "game/shop/ads.h"
#include "tests/game/buildings/warrior_street.h"
#include "tests/support/fixed_device.h"

namespace {

using Testing::frame;

// The warrior school's and the training ground's skips for a video, on the headless video service
// of an English device, where a video must be watched to its end.
struct WarriorVideoSkip : ::testing::Test {
    Testing::FixedDevice device;
    Engine::RewardedVideoOutcomes outcomes;
    Engine::ScriptedRewardedVideos videos{outcomes};
    Testing::WarriorStreet street;
    CollegeForWarriors& school = *street.knightSchool;
    TrainingPlace& ground = *street.ground;
    // While false the video service holds its answers back, as a slow network would.
    bool answering = true;

    WarriorVideoSkip() {
        device.SetSystemLanguage(Engine::SystemLanguage::English);
        Engine::Services services;
        services.device = &device;
        services.rewardedVideos = &videos;
        street.village.scene.SetServices(services);
        street.village.scene.AddFrameStartHook([this] {
            if (answering) videos.Poll();
        });
        street.village.scene.Load([&](Engine::Scene& s) { s.CreateObject("Ads").AddComponent<Ads>(); });
        Step(2);
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) street.village.scene.Step(frame);
    }
    void StartTraining() {
        Unit& knight = street.SetUp(UnitRole::Knight, 1, 1);
        street.SelectAndLook(knight);
        ground.TryStartTraining();
        ASSERT_TRUE(ground.isTraining);
    }
};

TEST_F(WarriorVideoSkip, AWatchedVideoSkipsTheRunningTeachingAndNothingElse) {
    school.SkipLearningForAds();
    Step(3);
    EXPECT_FALSE(school.isTeaching) << "nothing to skip before a teaching runs";
    street.SelectAndLook(street.unit());
    school.TryTeach();
    ASSERT_TRUE(school.isTeaching);
    school.SkipLearningForAds();
    EXPECT_LT(school.teachingTimer, school.teachingDuration) << "the reward comes with the end of the video";
    Step(2);
    EXPECT_GE(school.teachingTimer, school.teachingDuration);
}

// A video asked for during one teaching (or training) that ends before the video's answer comes
// never finishes the next one for free.
TEST_F(WarriorVideoSkip, AConfirmationForAnEarlierTeachingNeverSkipsALaterOne) {
    street.SelectAndLook(street.unit());
    school.TryTeach();
    answering = false;
    school.SkipLearningForAds();
    // The teaching ends (a gem skip and the learner's frames) and another settler starts the next
    // before the video's answer comes.
    school.SkipLearningForGems();
    ASSERT_TRUE(street.village.RunUntil([&] { return !school.isTeaching; }));
    street.SelectAndLook(street.unit(1));
    school.TryTeach();
    ASSERT_TRUE(school.isTeaching);
    answering = true;
    Step(3);
    EXPECT_LT(school.teachingTimer, school.teachingDuration);
}

TEST_F(WarriorVideoSkip, AConfirmationForAnEarlierTrainingNeverSkipsALaterOne) {
    StartTraining();
    answering = false;
    ground.SkipTrainingForAds();
    ground.SkipTrainingForGems();
    ASSERT_TRUE(street.village.RunUntil([&] { return !ground.isTraining; }));
    StartTraining();
    answering = true;
    Step(3);
    EXPECT_LT(ground.trainingTimer, ground.trainingDuration);
}

// Nothing in the village binds the canceler: without a candidate it does nothing; given one, it
// sends the unit back to the squad, following the hero.
TEST(LearningCancelerTest, SendsItsCandidateBackToTheSquadAndNothingWithoutOne) {
    Testing::UnitVillage village;
    LearningCanceler* canceler = nullptr;
    village.scene.Load([&](Engine::Scene& s) { canceler = &s.CreateObject("Canceler").AddComponent<LearningCanceler>(); });
    canceler->squad = village.squad;
    Unit& unit = village.SetUp(Testing::UnitVillage::Record(UnitRole::Unemployed, ActivityName::Job));
    village.scene.Step(frame);
    canceler->CancelLearning();
    EXPECT_FALSE(village.squad->HasUnit(unit));
    canceler->SetCurrentCandidate(unit);
    canceler->CancelLearning();
    EXPECT_TRUE(village.squad->HasUnit(unit));
    EXPECT_EQ(unit.GetCurrentActivity(), ActivityName::Following);
}

}  // namespace
