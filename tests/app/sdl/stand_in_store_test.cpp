#include <gtest/gtest.h>

#include <vector>

#include "app/sdl/stand_in_store.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/store/purchase_outcomes.h"
#include "engine/ui/button.h"

namespace {

using Engine::PurchaseResult;

// The desktop's test store, stepped by hand.
class StandInStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.Load([&](Engine::Scene& s) { s.CreateObject("Camera").AddComponent<Engine::Camera>(); });
    }
    void Buy() {
        store.Buy("vastholm.gems.small", "0.99 $", [this](PurchaseResult result) { results.push_back(result); });
    }
    // Null when no such object is in the scene, so callers first check that the dialog is up.
    Engine::Button* DialogButton(const char* name) const {
        Engine::Object* button = scene.FindObject(name);
        return button ? button->GetComponent<Engine::Button>() : nullptr;
    }

    // The store is built on the two members above it; this order constructs them first and
    // destroys them last.
    Engine::Scene scene;
    Engine::PurchaseOutcomes outcomes;
    App::StandInStore store{scene, outcomes};
    std::vector<PurchaseResult> results;
};

TEST_F(StandInStoreTest, TheDialogAsksAndItsAnswerEndsThePurchaseAtTheNextFrame) {
    struct Case {
        const char* button;
        PurchaseResult result;
    };
    // Both answers go through the same store, which also shows that a finished purchase leaves it
    // ready for another.
    for (const Case& c : {Case{App::StandInStore::confirmButtonName, PurchaseResult::Purchased},
                          Case{App::StandInStore::cancelButtonName, PurchaseResult::Cancelled}}) {
        SCOPED_TRACE(c.button);
        results.clear();
        Buy();
        scene.Step(0.02f);
        ASSERT_NE(scene.FindObject(App::StandInStore::panelName), nullptr);
        EXPECT_TRUE(results.empty()) << "nothing until the buyer answers";
        EXPECT_TRUE(store.IsBuying());
        DialogButton(c.button)->Click();
        scene.Step(0.02f);
        EXPECT_EQ(results, std::vector<PurchaseResult>{c.result});
        EXPECT_FALSE(store.IsBuying());
        EXPECT_EQ(scene.FindObject(App::StandInStore::panelName), nullptr);
    }
}

TEST_F(StandInStoreTest, AChosenOutcomeIsFollowedWithoutTheDialogAndASecondPurchaseFails) {
    outcomes.SetNext(Engine::PurchaseOutcome::Fail);
    Buy();
    std::vector<PurchaseResult> second;
    // No frame passes between the two purchases, so this one arrives before the scene has stepped
    // for the first.
    store.Buy("other", "1 $", [&](PurchaseResult result) { second.push_back(result); });
    EXPECT_EQ(scene.FindObject(App::StandInStore::panelName), nullptr);
    scene.Step(0.02f);
    EXPECT_EQ(results, std::vector<PurchaseResult>{PurchaseResult::Failed});
    EXPECT_EQ(second, std::vector<PurchaseResult>{PurchaseResult::Failed});
}

}  // namespace
