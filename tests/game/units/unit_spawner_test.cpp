#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "game/buildings/campfire.h"
#include "game/hero/player.h"
#include "game/ui/progress_bar.h"
#include "game/units/unit_spawner.h"

namespace {

// A spawner at x 0 with a spawn radius of 3, the hero, the campfire, a main camera whose view is
// 2 × halfScreen wide, and the newcomer's bar; no pool, so a newcomer is counted but not made.
struct Spawner : ::testing::Test {
    Engine::Scene scene;
    UnitSpawner* spawner = nullptr;
    Player* hero = nullptr;
    Campfire* campfire = nullptr;
    ProgressBar* bar = nullptr;
    Engine::Object* barIndicator = nullptr;
    float halfScreen = 0.0f;

    Spawner() {
        scene.Load([&](Engine::Scene& s) {
            auto& camera = s.CreateObject("Camera").AddComponent<Engine::Camera>();
            halfScreen = camera.ViewRect().width / 2.0f;
            hero = &s.CreateObject("Hero").AddComponent<Player>();
            campfire = &s.CreateObject("Campfire").AddComponent<Campfire>();
            Engine::Object& barObject = s.CreateObject("Bar");
            bar = &barObject.AddComponent<ProgressBar>();
            barIndicator = &s.CreateObject("Indicator", &barObject);
            bar->progressBarIndicator = Engine::Handle<Engine::Object>(*barIndicator);
            spawner = &s.CreateObject("Spawner").AddComponent<UnitSpawner>();
        });
        spawner->player = Engine::Handle<Player>(*hero);
        spawner->campfire = Engine::Handle<Campfire>(*campfire);
        spawner->progressBar = Engine::Handle<ProgressBar>(*bar);
        spawner->spawnRadius = 3.0f;
        spawner->timeForNewUnitToArrive = 10.0f;
        spawner->Initialize();
    }
    void HeroAt(float x) { hero->GetTransform().SetPosition({x, 1.0f, 0.0f}); }
    void Run(float seconds) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.02f) scene.Step(0.02f);
    }
};

struct PositionCase {
    const char* name;
    float heroX;
    bool closeSpawn;
    float random;
    float expected;  // in half screens plus a unit width (edge), or world units when edgeUnits is 0
    float edgeUnits;
};

TEST_F(Spawner, ANewcomerAppearsOutOfTheHerosSight) {
    ASSERT_GT(halfScreen, 1.0f);
    const float edge = halfScreen + UnitSpawner::UNIT_WIDTH;
    const float far = halfScreen + 5.0f;
    const PositionCase cases[] = {
        {"hero far right, random low", far * 3, false, 0.0f, -3.0f, 0.0f},
        {"hero far left, random high", -far * 3, false, 1.0f, 3.0f, 0.0f},
        {"hero far, random middle", far * 3, false, 0.5f, 0.0f, 0.0f},
        {"hero near on the right: beyond the spawner on the left", 1.0f, false, 0.5f, 0.0f, -1.0f},
        {"hero near on the left: beyond the spawner on the right", -1.0f, false, 0.5f, 0.0f, 1.0f},
        {"close spawn, hero right of the spawner", far * 3, true, 0.5f, far * 3, -1.0f},
        {"close spawn, hero left of the spawner", -far * 3, true, 0.5f, -far * 3, 1.0f},
    };
    for (const PositionCase& c : cases) {
        SCOPED_TRACE(c.name);
        HeroAt(c.heroX);
        spawner->CloseSpawn = c.closeSpawn;
        const Engine::Vector3 position = spawner->NewcomerPosition(c.random);
        EXPECT_NEAR(position.x, c.expected + c.edgeUnits * edge, 1e-3f);
        EXPECT_FLOAT_EQ(position.y, spawner->farRowCoordForUnits);
    }
}

// A restored count continues from where it was, but only while the campfire counts; when it is
// full the soup boils, the campfire stops counting, the bar hides and the count starts again.
TEST_F(Spawner, TheNewcomerCountContinuesFromARestoredValueWhileTheCampfireCounts) {
    ASSERT_TRUE(spawner->RestoringState(SaveState(4.0f)));
    Run(1.0f);
    EXPECT_FLOAT_EQ(spawner->Timer(), 4.0f) << "the campfire does not count";
    campfire->isCountingForNewPlayer = true;
    Run(1.0f);
    EXPECT_NEAR(spawner->Timer(), 5.0f, 0.03f);
    EXPECT_TRUE(barIndicator->ActiveSelf());
    Run(5.1f);
    EXPECT_FALSE(campfire->isCountingForNewPlayer);
    EXPECT_FALSE(barIndicator->ActiveSelf());
    EXPECT_LT(spawner->Timer(), 0.1f);
}

TEST_F(Spawner, AZeroArrivalTimeBringsTheNewcomerAtOnce) {
    spawner->timeForNewUnitToArrive = 0.0f;
    campfire->isCountingForNewPlayer = true;
    Run(0.02f);
    EXPECT_FALSE(campfire->isCountingForNewPlayer);
    EXPECT_FLOAT_EQ(spawner->Timer(), 0.0f);
}

}  // namespace
