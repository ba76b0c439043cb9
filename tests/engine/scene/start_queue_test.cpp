// Start runs once, in the first frame a component runs, however often it was switched before.
#include <gtest/gtest.h>

#include "engine/scene/scene.h"

namespace {

using Engine::Component;
using Engine::Object;
using Engine::Scene;

struct Starter : Component {
    int starts = 0;
    int updates = 0;
    void Start() override { ++starts; }
    void Update() override { ++updates; }
};

TEST(SceneStart, AComponentSwitchedOffBeforeItsFirstFrameStartsWhenItRunsAgain) {
    Scene scene;
    Object& object = scene.CreateObject("pooled");
    auto& starter = object.AddComponent<Starter>();
    object.SetActive(false);  // into the pool before its first frame
    for (int i = 0; i < 3; ++i) scene.Step(0.02f);
    EXPECT_EQ(starter.starts, 0);

    object.SetActive(true);
    scene.Step(0.02f);
    EXPECT_EQ(starter.starts, 1);
    EXPECT_EQ(starter.updates, 1);

    object.SetActive(false);
    object.SetActive(true);
    starter.SetEnabled(false);
    starter.SetEnabled(true);
    scene.Step(0.02f);
    EXPECT_EQ(starter.starts, 1) << "only once in its life";
    EXPECT_EQ(starter.updates, 2);
}

}  // namespace
