/*
 * Checks how a squad gives its members slots to follow, closes gaps, tracks one selected member
 * and changes sides, and how a detector reports the hero entering and leaving an area. The squad
 * tests share a village of four knights that are set up but not yet in the squad, so each test
 * adds those it needs. The detector test builds its own small scene, where overlaps are noticed as
 * the scene steps.
 */
#include <gtest/gtest.h>

#include "engine/physics2d/collider2d.h"
#include "tests/game/units/unit_village.h"

namespace {

struct Squad : ::testing::Test {
    Testing::UnitVillage village{4};

    void SetUp() override {
        for (int i = 0; i < 4; ++i) {
            village.SetUp(Testing::UnitVillage::Record(UnitRole::Knight, ActivityName::Job), i);
        }
    }
    // The slot a unit was told to follow, read from the unit's side; it is meaningful once the
    // unit has joined the squad.
    Engine::Object* SlotOf(int unit) { return village.unit(unit).followingActivity->FollowingTransform(); }
};

TEST_F(Squad, PlacedSlotsAreReusedAndMissingOnesMadeBehindThem) {
    SquadController& squad = *village.squad;
    squad.slotOffset = 1.5f;
    // Three placed slots for four units, so the first three are reused in order and the fourth has
    // to be made.
    for (int i = 0; i < 3; ++i) village.scene.CreateObject("Placed", &squad.GetObject());
    for (int i = 0; i < 4; ++i) squad.AddUnitToSquad(village.unit(i));
    const auto& children = squad.GetObject().Children();
    ASSERT_EQ(children.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(SlotOf(i), children[static_cast<std::size_t>(i)]);
    EXPECT_EQ(children[3]->Name(), "Slot (3)");
    // The made slot has index 3 and lies (3 + 1) * 1.5 = 6 units behind the squad's origin, which
    // is why the offset is set before the units join.
    EXPECT_FLOAT_EQ(children[3]->GetTransform().LocalPosition().x, -4.0f * 1.5f);
}

TEST_F(Squad, RemovingAMemberClosesTheGapAndClearsTheSelection) {
    SquadController& squad = *village.squad;
    for (int i = 0; i < 3; ++i) squad.AddUnitToSquad(village.unit(i));
    Engine::Object* second = SlotOf(1);
    squad.SelectUnit(village.unit(0));
    // Unit 1 leaves the middle, so unit 2 moves up into the second slot and the third stays empty
    // for a later member.
    village.unit(1).KickFromSquad();
    EXPECT_EQ(squad.GetAllUnitsInSquad(), (std::vector<Unit*>{&village.unit(0), &village.unit(2)}));
    EXPECT_EQ(SlotOf(2), second);
    // The selection is cleared although the member that left was not the selected one.
    EXPECT_EQ(squad.GetSelectedUnit(), nullptr);
    EXPECT_EQ(squad.GetObject().Children().size(), 3u) << "slots are never destroyed";
    // The squad must drop its subscription, or a later kick of this unit would still call into it.
    EXPECT_FALSE(village.unit(1).OnKickingFromSquad.HasSubscribers());
}

TEST_F(Squad, SelectingAnotherMemberCancelsTheFirstAndReselectingDoesNothing) {
    SquadController& squad = *village.squad;
    squad.AddUnitToSquad(village.unit(0));
    squad.AddUnitToSquad(village.unit(1));
    int cancelled = 0;
    village.unit(0).OnCancelingSelection.Add([&] { ++cancelled; });
    squad.SelectUnit(village.unit(0));
    // Selecting the same unit again must not cancel it, so the count stays at 0 until another unit
    // is chosen.
    squad.SelectUnit(village.unit(0));
    EXPECT_EQ(cancelled, 0);
    squad.SelectUnit(village.unit(1));
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(squad.GetSelectedUnit(), &village.unit(1));
}

TEST_F(Squad, LimitAndSide) {
    SquadController& squad = *village.squad;
    squad.countLimit = 2;
    squad.AddUnitToSquad(village.unit(0));
    EXPECT_FALSE(squad.ReachUnitsCountLimit());
    squad.AddUnitToSquad(village.unit(1));
    EXPECT_TRUE(squad.ReachUnitsCountLimit());
    squad.UpdateRelativePosition(-1);
    EXPECT_NEAR(squad.GetTransform().LocalEulerAngles().y, 180.0f, 1e-3f);
    // A direction of 0 means standing still and keeps the side: the turn of 180 degrees remains.
    squad.UpdateRelativePosition(0);
    EXPECT_NEAR(squad.GetTransform().LocalEulerAngles().y, 180.0f, 1e-3f);
    squad.UpdateRelativePosition(1);
    EXPECT_NEAR(squad.GetTransform().LocalEulerAngles().y, 0.0f, 1e-3f);
}

TEST(PlayerDetectorTest, ReportsOnlyTheHeroComingAndGoing) {
    Engine::Scene scene;
    PlayerDetector* detector = nullptr;
    Engine::Object* hero = nullptr;
    Engine::Object* stranger = nullptr;
    scene.Load([&](Engine::Scene& s) {
        Engine::Object& area = s.CreateObject("Area");
        area.AddComponent<Engine::BoxCollider2D>().size = {2.0f, 2.0f};
        detector = &area.AddComponent<PlayerDetector>();
        hero = &s.CreateObject("Hero");
        hero->AddComponent<Player>();
        hero->AddComponent<Engine::BoxCollider2D>();
        hero->GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
        stranger = &s.CreateObject("Stranger");
        stranger->AddComponent<Engine::BoxCollider2D>();
    });
    int entered = 0;
    int left = 0;
    detector->OnPlayerEnter.Add([&] { ++entered; });
    detector->OnPlayerExit.Add([&] { ++left; });
    // The listeners are added before the first step, so a report about the stranger, who stays at
    // the origin inside the area, would be counted here.
    scene.Step(0.02f);
    EXPECT_EQ(entered, 0) << "a stranger in the area is ignored";
    // The area is two units wide, so x = 0.5 lies inside and x = 10 well outside.
    hero->GetTransform().SetPosition({0.5f, 0.0f, 0.0f});
    scene.Step(0.02f);
    EXPECT_EQ(entered, 1);
    hero->GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    scene.Step(0.02f);
    EXPECT_EQ(left, 1);
}

}  // namespace
