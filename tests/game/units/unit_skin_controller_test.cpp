/*
 * Checks how a unit's skin controller manages its nine role figures, of which one is current and
 * shown at a time. Facing turns them all together, while layer and animation belong to each figure
 * and calls on the controller reach just the current one. The looks of the knight and the archer
 * come from a name holder in the scene and are applied by Setup or an explicit reapply. Most tests
 * use a fixture that builds the figures in a scene batch and then calls Setup; the last builds its
 * own scene to leave the holder out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/figure/figure_library.h"
#include "engine/scene/scene.h"
#include "game/units/unit_skin_controller.h"
#include "game/units/warriors_skin_name_holder.h"
#include "tests/game/units/unit_figures.h"
#include "tests/support/log_capture.h"

namespace {

constexpr float frame = 0.02f;

// A unit with nine role figures and the scene's skin name holder, set up as the unit does on its
// creation with drawing order 7.
struct UnitFixture : ::testing::Test {
    // Declared before the scene so that it is destroyed after it: the scene's figures are built
    // from this library.
    Engine::FigureLibrary figures{"data/figures"};
    Engine::Scene scene;
    WarriorsSkinNameHolder* names = nullptr;
    UnitSkinController* skins = nullptr;

    void SetUp() override {
        scene.Load([&](Engine::Scene& s) {
            names = &s.CreateObject("SkinNames").AddComponent<WarriorsSkinNameHolder>();
            skins = &Testing::BuildUnitFigures(s, figures);
        });
        // Called once the batch is loaded, when both the figures and the name holder exist.
        skins->Setup(7);
    }

    // Lists each role whose figure is active. Comparing the whole list proves both that the
    // expected figure is shown and that no other is.
    std::vector<UnitRole> ShownRoles() const {
        std::vector<UnitRole> shown;
        for (const auto& [role, file] : roleFigureFiles) {
            if (skins->SkinOf(role)->GetObject().ActiveSelf()) shown.push_back(role);
        }
        return shown;
    }
};

TEST_F(UnitFixture, SetupShowsOnlyTheSettlerWithTheUnitsDrawingOrderAndNoOutline) {
    EXPECT_EQ(ShownRoles(), std::vector<UnitRole>{UnitRole::Unemployed});
    UnitSkin* current = skins->GetCurrentUnitSkin();
    EXPECT_EQ(current, skins->SkinOf(UnitRole::Unemployed));
    EXPECT_EQ(current->GetIndexInLayer(), 7);
    EXPECT_EQ(skins->GetIndexInLayer(), 7);
    EXPECT_EQ(current->bodyAnimator->GetMaterial(), Engine::Material::Plain);
    EXPECT_EQ(skins->SkinOf(UnitRole::Knight)->GetSkinName(), "default");
    EXPECT_EQ(skins->SkinOf(UnitRole::Archer)->GetSkinName(), "default");
}

TEST_F(UnitFixture, RoleChangeSwapsTheVisibleFigureAndCarriesTheDrawingOrder) {
    skins->ChangeRoleSkin(UnitRole::Knight);
    EXPECT_EQ(ShownRoles(), std::vector<UnitRole>{UnitRole::Knight});
    EXPECT_EQ(skins->GetCurrentUnitSkin(), skins->SkinOf(UnitRole::Knight));
    EXPECT_EQ(skins->GetCurrentUnitSkin()->GetIndexInLayer(), 7);

    // The second change starts from the knight, so it shows that the figure hidden is the previous
    // one and not merely the settler from Setup.
    skins->ChangeRoleSkin(UnitRole::Miner);
    EXPECT_EQ(ShownRoles(), std::vector<UnitRole>{UnitRole::Miner});
}

TEST_F(UnitFixture, UndefinedRoleKeepsAndReshowsTheCurrentFigure) {
    skins->ChangeRoleSkin(UnitRole::Archer);
    // Hiding does not forget which figure is current, so the change to Undefined below has the
    // archer to show again.
    skins->HideRoleSkin();
    EXPECT_TRUE(ShownRoles().empty());
    skins->ChangeRoleSkin(UnitRole::Undefined);
    EXPECT_EQ(ShownRoles(), std::vector<UnitRole>{UnitRole::Archer});
    EXPECT_EQ(skins->GetCurrentUnitSkin(), skins->SkinOf(UnitRole::Archer));
}

TEST_F(UnitFixture, FacingFollowsTheSignOfTheDirectionAndZeroKeepsIt) {
    struct Case {
        float direction;
        int facing;
    };
    // Only the sign counts, so -0.5 and -3 face the same way. Zero is tried after both sides: it
    // keeps -1 after -0.5 and 1 after 2.5.
    const std::vector<Case> steps = {{1.0f, 1}, {-0.5f, -1}, {0.0f, -1}, {-3.0f, -1}, {2.5f, 1}, {0.0f, 1}};
    for (const Case& step : steps) {
        skins->SetFacingSide(step.direction);
        EXPECT_EQ(skins->GetFaceDirection(), step.facing) << "after direction " << step.direction;
    }
    // All nine figures turn with the controller's object.
    skins->SetFacingSide(-1.0f);
    // The wizard is not the current figure, yet it must be turned too. Its forward axis (1, 0, 0)
    // ends up pointing at x -1.
    const Engine::Vector3 ahead = skins->SkinOf(UnitRole::Wizard)->GetTransform().Rotation() * Engine::Vector3{1, 0, 0};
    EXPECT_NEAR(ahead.x, -1.0f, 1e-5f);
}

TEST_F(UnitFixture, LayerIsPerFigureAndFollowsOnlyTheCurrentOne) {
    skins->SetLayer("Building");
    EXPECT_EQ(skins->GetCurrentLayer(), "Building");
    skins->ChangeRoleSkin(UnitRole::Builder);
    // The builder's figure keeps its own layer until an activity sets one.
    EXPECT_EQ(skins->GetCurrentLayer(), "Units");
    skins->SetLayer("Back");
    // The change reaches the builder alone. The settler's hidden figure still has the layer it was
    // given while it was current.
    EXPECT_EQ(skins->SkinOf(UnitRole::Builder)->GetCurrentLayer(), "Back");
    EXPECT_EQ(skins->SkinOf(UnitRole::Unemployed)->GetCurrentLayer(), "Building");
}

TEST_F(UnitFixture, OutlinesExcludeEachOther) {
    UnitSkin& skin = *skins->GetCurrentUnitSkin();
    // Gives the selection a material of its own, so the checks below can tell it from the
    // interaction outline's Highlighted.
    skin.selectionOutline = Engine::Material::Outlined;
    skins->SetInteractionOutline();
    EXPECT_TRUE(skin.HasInteractionOutline());
    // Within reach and selected are told apart on screen.
    EXPECT_EQ(skin.bodyAnimator->GetMaterial(), Engine::Material::Highlighted);

    skins->SetSelectionOutline();
    EXPECT_TRUE(skin.HasSelectionOutline());
    EXPECT_FALSE(skin.HasInteractionOutline());
    EXPECT_EQ(skin.bodyAnimator->GetMaterial(), Engine::Material::Outlined);

    // Taking off an outline that is not on leaves the other alone.
    skins->UnsetInteractionOutline();
    EXPECT_TRUE(skin.HasSelectionOutline());
    skins->UnsetSelectionOutline();
    EXPECT_EQ(skin.bodyAnimator->GetMaterial(), Engine::Material::Plain);

    // The same exclusion the other way round: now the interaction outline comes second and must
    // replace the selection.
    skins->SetSelectionOutline();
    skins->SetInteractionOutline();
    EXPECT_FALSE(skin.HasSelectionOutline());
    EXPECT_TRUE(skin.HasInteractionOutline());
}

TEST_F(UnitFixture, SameAnimationNameRestartsNothingOnBodyOrShadow) {
    UnitSkin& skin = *skins->GetCurrentUnitSkin();
    skins->SetAnimation("move");
    // The entry is kept to compare by identity, since a restarted animation would have the same
    // name.
    const auto first = skin.GetTrackEntry();
    ASSERT_TRUE(first);
    // Ten frames put the track at 10 × 0.02 = 0.2 s. Had the second call restarted it, the time
    // would read 0.
    for (int i = 0; i < 10; ++i) scene.Step(frame);
    skins->SetAnimation("move");
    EXPECT_EQ(skin.GetTrackEntry(), first);
    EXPECT_NEAR(first->TrackTime(), 10 * frame, 1e-4f);
    EXPECT_EQ(skin.shadowAnimator->State().GetCurrent(0)->Name(), "move");

    // Another animation in between makes the next "move" a real change, with a new entry that
    // starts at 0.
    skins->SetAnimation("idle");
    skins->SetAnimation("move");
    EXPECT_NE(skin.GetTrackEntry(), first);
    EXPECT_FLOAT_EQ(skin.GetTrackEntry()->TrackTime(), 0.0f);
}

TEST_F(UnitFixture, EachFigureKeepsItsOwnLastAnimationAcrossRoleChanges) {
    skins->SetAnimation("idle");
    skins->ChangeRoleSkin(UnitRole::WoodCutter);
    skins->SetAnimation("move");
    skins->ChangeRoleSkin(UnitRole::Unemployed);
    EXPECT_EQ(skins->GetCurrentUnitSkin()->CurrentAnimationName(), "idle");
    const auto entry = skins->GetCurrentUnitSkin()->GetTrackEntry();
    // The settler's figure already plays "idle", so asking for it on return restarts nothing, even
    // though the woodcutter's last animation was "move".
    skins->SetAnimation("idle");
    EXPECT_EQ(skins->GetCurrentUnitSkin()->GetTrackEntry(), entry);
}

TEST_F(UnitFixture, ShadowHidesAndShowsWithTheCurrentFigure) {
    UnitSkin& skin = *skins->GetCurrentUnitSkin();
    skins->HideShadow();
    EXPECT_FALSE(skin.shadowAnimator->GetObject().ActiveSelf());
    skins->ShowShadow();
    EXPECT_TRUE(skin.shadowAnimator->GetObject().ActiveSelf());
}

TEST_F(UnitFixture, TimeScaleReachesBodyAndShadow) {
    UnitSkin& skin = *skins->GetCurrentUnitSkin();
    skin.SetTimeScale(2.0f);
    EXPECT_FLOAT_EQ(skin.bodyAnimator->TimeScale(), 2.0f);
    EXPECT_FLOAT_EQ(skin.shadowAnimator->TimeScale(), 2.0f);
}

TEST_F(UnitFixture, BoughtWarriorLooksAreWornOnTheNextReapply) {
    // Buying only changes the name in the holder. The figure keeps its old look until the looks
    // are applied again.
    names->HandleBuyKnightSkin();
    EXPECT_EQ(skins->SkinOf(UnitRole::Knight)->GetSkinName(), "default");
    skins->SetRightWarriorsSkins();
    EXPECT_EQ(skins->SkinOf(UnitRole::Knight)->GetSkinName(), names->boughtKnightSkinName);
    EXPECT_EQ(skins->SkinOf(UnitRole::Archer)->GetSkinName(), "default");
    names->HandleBuyArcherSkin();
    // Setup applies the looks as well, so a unit set up after the purchase needs no separate call.
    skins->Setup(3);
    EXPECT_EQ(skins->SkinOf(UnitRole::Archer)->GetSkinName(), names->boughtArcherSkinName);
}

TEST_F(UnitFixture, EventDataComesFromTheBodyFigure) {
    skins->ChangeRoleSkin(UnitRole::Archer);
    EXPECT_NE(skins->GetCurrentUnitSkin()->GetEventData("shoot"), nullptr);
    // An unknown event name gives a null pointer, so callers have to check before reading the
    // data.
    EXPECT_EQ(skins->GetCurrentUnitSkin()->GetEventData("nothing"), nullptr);
}

// Stands outside the fixture because the fixture adds a name holder. Without one, Setup reports it
// and carries on, and the figures keep the "default" look.
TEST(UnitSkinController, WithoutASkinNameHolderSetupLogsAndKeepsTheLooks) {
    Testing::LogCapture log;
    Engine::FigureLibrary figures{"data/figures"};
    Engine::Scene scene;
    UnitSkinController* skins = nullptr;
    scene.Load([&](Engine::Scene& s) { skins = &Testing::BuildUnitFigures(s, figures); });
    skins->Setup(0);
    EXPECT_TRUE(log.Contains("WarriorsSkinNameHolder is missing"));
    EXPECT_EQ(skins->SkinOf(UnitRole::Knight)->GetSkinName(), "default");
}

}  // namespace
