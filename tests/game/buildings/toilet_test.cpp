/*
 * Tests the building that turns a worker back into a plain settler: who may be sent, how long the
 * visit lasts, and how it is saved. The fixture puts one toilet with its panel beside the units
 * and gives out roles as needed. A visit starts with StartSuspending, goes on with a walk to the
 * point, and counts time once the unit is there; when it ends the role, level and serial number
 * are reset and the toilet is free again. The tests follow this by running the scene until the
 * unit's activity or learning flag changes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/buildings/toilet.h"
#include "game/startup/economy_settings.h"
#include "game/ui/toilet_presentor.h"
#include "tests/game/buildings/building_street.h"

namespace {

using Testing::farRow;
using Testing::frame;

constexpr float toiletX = -15.0f;

// A built toilet with its full panel beside the units' street, the hero near it; units are set up
// by each test.
struct ToiletStreet {
    Testing::UnitVillage village{3};
    // The toilet receives the addresses of this progression and of the settings, so a duration set
    // on the page after construction is used by the next visit.
    BuildingProgression progression = Testing::Progression("build_toilet", 1, 20, 30, 10.0f);
    ToiletSettings settings;
    Toilet* toilet = nullptr;
    ToiletPresentor* panel = nullptr;
    Testing::PanelParts parts;
    Engine::Object* suspend = nullptr;

    explicit ToiletStreet(BuildState state = BuildState::MaxLevel) {
        village.scene.Load([&](Engine::Scene& s) {
            Engine::Object& root = s.CreateObject("Toilet building");
            root.GetTransform().SetPosition({toiletX, farRow, 0.0f});
            toilet = &root.AddComponent<Toilet>();
            toilet->type = BuildingType::RolePurger;
            panel = &root.AddComponent<ToiletPresentor>();
            parts = Testing::BuildingStreet::WirePanel(s, *toilet, *panel);
            auto element = [&](const std::string& name) -> Engine::Object& { return s.CreateObject(name, &root); };
            panel->suspendButton = suspend = &element("Suspend");
            Engine::Object& point = element("Point");
            point.GetTransform().SetPosition({toiletX, farRow, 0.0f});
            // The route has a single point at the building itself. Units are set up three units to
            // the right of it, so a visit includes a short walk.
            toilet->pointsSequence = {Engine::Handle<Engine::Object>(point)};
        });
        // Until a test sets them up, the units are not in the village.
        for (Unit* unit : village.units) unit->GetObject().SetActive(false);
        toilet->squad = village.squad;
        toilet->quantity = village.quantity;
        toilet->settings = &settings;
        toilet->buildingProgression = &progression;
        toilet->toiletPresentor = *panel;
        // Unit records are made with this converter, so the toilet has to be on its list for a
        // unit's visit to be saved and taken up again.
        village.converter.allBuildings.push_back(toilet);
        ToiletSave save;
        save.building = BuildingSave(state);
        // The level must agree with the state: 1 for the finished toilet, 0 for one that is not
        // built.
        save.building.level = state == BuildState::MaxLevel ? 1 : 0;
        toilet->Setup(save);
        toilet->HandlePlayerClose();
    }

    Unit& SetUp(int index, UnitRole role) {
        village.unit(index).GetObject().SetActive(true);
        // The unit enters as a settler and receives its role afterwards through Give. Writing the
        // role into the record would skip the step that hands out serial numbers.
        village.SetUp(Testing::UnitVillage::Record(UnitRole::Unemployed, ActivityName::Job, toiletX + 3.0f), index);
        return Give(index, role);
    }
    // Through the role's entry, as a school would: the counts and serial numbers follow.
    Unit& Give(int index, UnitRole role) {
        Unit& unit = village.unit(index);
        unit.SetNewRole(role);
        return unit;
    }
    // Steps one frame after selecting, because the button and the outline are updated by the
    // panel's frame.
    void Select(Unit& unit) {
        Testing::SelectInSquad(village, unit);
        village.scene.Step(frame);
    }
    bool On(const Engine::Object* element) const { return element->ActiveSelf(); }
    // Looks at the first renderer as a sample for the whole building.
    bool Outlined() const { return panel->_renderers.front()->GetMaterial() == panel->outlineMaterial; }
};

TEST(ToiletEligibility, TheLastWorkerOfATradeASettlerAndTheCookStay) {
    struct Case {
        const char* name;
        std::vector<UnitRole> village;  // unit 0 is the one selected
        bool mayBeSent;
    };
    // A lone miner, builder or wood cutter has to stay, while a knight or an archer may go even as
    // the only one. A second cook makes no difference, and a settler has no role to lose.
    const Case cases[] = {
        {"the only miner", {UnitRole::Miner}, false},
        {"one of two miners", {UnitRole::Miner, UnitRole::Miner}, true},
        {"a settler", {UnitRole::Unemployed, UnitRole::Builder}, false},
        {"one of two builders", {UnitRole::Builder, UnitRole::Builder}, true},
        {"the only builder", {UnitRole::Builder, UnitRole::Miner}, false},
        {"the only wood cutter", {UnitRole::WoodCutter}, false},
        {"one of two rock crashers", {UnitRole::RockCrasher, UnitRole::RockCrasher}, true},
        {"the only knight", {UnitRole::Knight}, true},
        {"the only archer", {UnitRole::Archer}, true},
        {"the cook", {UnitRole::Cook, UnitRole::Cook}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ToiletStreet street;
        // Units beyond the listed ones remain switched off and so do not count as further workers
        // of a trade.
        for (std::size_t i = 0; i < c.village.size(); ++i) street.SetUp(static_cast<int>(i), c.village[i]);
        Unit& selected = street.village.unit(0);
        street.Select(selected);
        EXPECT_EQ(street.On(street.suspend), c.mayBeSent);
        EXPECT_EQ(street.Outlined(), c.mayBeSent);
        EXPECT_EQ(street.toilet->CanInteract(), c.mayBeSent);
        EXPECT_TRUE(street.On(street.parts.title));
        EXPECT_FALSE(street.On(street.parts.build));
        EXPECT_FALSE(street.On(street.parts.price));  // built once: no next level to price

        // Called even when the button is hidden, so the toilet's own refusal is tested as well as
        // the panel's. A refused unit keeps following the hero.
        street.toilet->StartSuspending();
        EXPECT_EQ(street.toilet->isSuspending, c.mayBeSent);
        EXPECT_EQ(selected.GetCurrentActivity(), c.mayBeSent ? ActivityName::Transition : ActivityName::Following);
    }
}

TEST(ToiletEligibility, NobodySelectedGivesThePlainView) {
    ToiletStreet street;
    // The knight could be sent, so the missing button is due to nobody being selected.
    street.SetUp(0, UnitRole::Knight);
    street.village.scene.Step(frame);
    EXPECT_TRUE(street.On(street.parts.title));
    EXPECT_FALSE(street.On(street.suspend));
    EXPECT_FALSE(street.Outlined());
    street.toilet->StartSuspending();
    EXPECT_FALSE(street.toilet->isSuspending);
}

TEST(ToiletEligibility, AFarHeroSendsNobody) {
    ToiletStreet street;
    Unit& knight = street.SetUp(0, UnitRole::Knight);
    street.Select(knight);
    street.toilet->HandlePlayerFar();
    // No frame is stepped after the hero leaves, so HandlePlayerFar must hide the button itself.
    EXPECT_FALSE(street.On(street.suspend));
    street.toilet->StartSuspending();
    EXPECT_FALSE(street.toilet->isSuspending);
    EXPECT_EQ(knight.GetCurrentActivity(), ActivityName::Following);
}

TEST(ToiletSite, ABuilderIsOfferedTheBuildAndNoVisitBeforeItStands) {
    ToiletStreet street(BuildState::NotBuilt);
    street.SetUp(0, UnitRole::Builder);
    Unit& knight = street.SetUp(1, UnitRole::Knight);
    street.Select(street.village.unit(0));
    EXPECT_TRUE(street.On(street.parts.build));
    EXPECT_FALSE(street.On(street.suspend));

    // A knight would be accepted by a finished toilet, which leaves the unbuilt state as the
    // reason for the refusal.
    street.Select(knight);
    EXPECT_FALSE(street.On(street.parts.build));
    EXPECT_FALSE(street.On(street.suspend));
    street.toilet->StartSuspending();
    EXPECT_FALSE(street.toilet->isSuspending);
}

TEST(ToiletVisit, FiveSecondsAtThePointMakeASettlerWithoutASerialAndNumbersKeepGrowing) {
    ToiletStreet street;
    Testing::UnitVillage& village = street.village;
    Unit& first = street.SetUp(0, UnitRole::Builder);
    Unit& second = street.SetUp(1, UnitRole::Builder);
    Unit& third = street.SetUp(2, UnitRole::Unemployed);
    ASSERT_EQ(first.GetSerialNumber(), 1);
    ASSERT_EQ(second.GetSerialNumber(), 2);
    // A level above 0 is needed for the later check that the visit resets it.
    first.SetLevel(3);
    street.Select(first);
    street.toilet->StartSuspending();
    ASSERT_TRUE(street.toilet->isSuspending);

    // The walk itself does not count.
    ASSERT_TRUE(village.RunUntil([&] { return first.transitionActivity->isLearning; }));
    // The timer has had at most a frame or so when the unit arrives, which shows that it stood
    // still during the walk.
    EXPECT_LT(street.toilet->suspendingTimer, 2 * frame);
    // While the unit is inside, both its skin and its shadow are hidden; they must come back when
    // it leaves.
    EXPECT_FALSE(village.RoleSkinShown(0));
    EXPECT_FALSE(village.ShadowShown(0));
    EXPECT_FALSE(street.On(street.suspend));
    EXPECT_TRUE(street.On(street.parts.bar));

    int frames = 0;
    ASSERT_TRUE(village.RunUntil([&] {
        ++frames;
        return first.GetCurrentActivity() == ActivityName::Job;
    }));
    // Frames are counted from the arrival on. The allowance of three frames covers the steps on
    // which the visit begins and ends.
    EXPECT_NEAR(frames * frame, Toilet::defaultSuspendingDuration, 3 * frame);
    EXPECT_EQ(first.GetCurrentRole(), UnitRole::Unemployed);
    EXPECT_EQ(first.GetCurrentLevel(), 0);
    EXPECT_EQ(first.GetSerialNumber(), 0);
    EXPECT_TRUE(village.RoleSkinShown(0));
    EXPECT_TRUE(village.ShadowShown(0));
    EXPECT_FALSE(street.toilet->isSuspending);
    EXPECT_FALSE(street.On(street.parts.bar));
    // One builder has left the trade, and the settlers are now the former builder and the third
    // unit.
    EXPECT_EQ(village.quantity->GetCountForRole(UnitRole::Builder), 1);
    EXPECT_EQ(village.quantity->GetCountForRole(UnitRole::Unemployed), 2);

    // The last builder now stays.
    street.Select(second);
    // The second builder had company before and is now alone in the trade, so the same unit can no
    // longer be sent.
    EXPECT_FALSE(street.On(street.suspend));
    street.Give(2, UnitRole::Builder);
    // One other builder is left, yet the new one gets 3 and not 2: numbers are not handed out
    // again after a builder leaves, so two builders never share one.
    EXPECT_EQ(third.GetSerialNumber(), 3);
}

TEST(ToiletVisit, OneWorkerAtATime) {
    ToiletStreet street;
    Unit& first = street.SetUp(0, UnitRole::Knight);
    Unit& second = street.SetUp(1, UnitRole::Archer);
    street.Select(first);
    street.toilet->StartSuspending();
    street.Select(second);
    // An archer may normally go, so it is the occupied toilet that hides the button here.
    EXPECT_FALSE(street.On(street.suspend));
    EXPECT_FALSE(street.toilet->CanInteract());
    EXPECT_TRUE(street.On(street.parts.title));

    street.toilet->StartSuspending();
    // The second order must neither move the archer nor disturb the knight's visit, which ends as
    // usual below.
    EXPECT_EQ(second.GetCurrentActivity(), ActivityName::Following);
    ASSERT_TRUE(street.village.RunUntil([&] { return first.GetCurrentActivity() == ActivityName::Job; }));
    EXPECT_EQ(first.GetCurrentRole(), UnitRole::Unemployed);
    EXPECT_EQ(second.GetCurrentRole(), UnitRole::Archer);
    // The visit's end frees the toilet, and this frame lets the panel offer it to the archer, who
    // is still selected.
    street.village.scene.Step(frame);
    EXPECT_TRUE(street.On(street.suspend));  // free again for the archer
}

TEST(ToiletVisit, TheWorkDurationsPageGovernsTheVisit) {
    for (float seconds : {2.0f, 0.0f}) {
        SCOPED_TRACE(seconds);
        ToiletStreet street;
        street.settings.SetSuspendDuration(seconds);
        Unit& knight = street.SetUp(0, UnitRole::Knight);
        street.Select(knight);
        street.toilet->StartSuspending();
        // The duration is taken from the page when the visit starts, not when the toilet was set
        // up.
        EXPECT_FLOAT_EQ(street.toilet->suspendingDuration, seconds);
        // With no duration the first frame at the point ends the visit.
        int frames = 0;
        ASSERT_TRUE(street.village.RunUntil([&] {
            // Counts just the frames spent at the point, so the length of the walk has no effect.
            // For a duration of 0 the count must stay within three frames.
            if (knight.transitionActivity->isLearning) ++frames;
            return knight.GetCurrentActivity() == ActivityName::Job;
        }));
        EXPECT_NEAR(frames * frame, seconds, 3 * frame);
        EXPECT_EQ(knight.GetCurrentRole(), UnitRole::Unemployed);
    }
}

TEST(ToiletRecord, AVisitUnderWayIsSavedAndGoesOnAfterARestore) {
    ToiletStreet street;
    Unit& knight = street.SetUp(0, UnitRole::Knight);
    street.Select(knight);
    street.toilet->StartSuspending();
    ASSERT_TRUE(street.village.RunUntil([&] { return knight.transitionActivity->isLearning; }));
    street.village.Run(2.0f);
    // Kept in a named variable because the pointer from get_if refers into it, and because the
    // second village is restored from the same state.
    const SaveState state = street.toilet->CaptureState();
    const auto* saved = std::get_if<ToiletSave>(&state);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->building._state, BuildState::MaxLevel);
    EXPECT_EQ(saved->building.level, 1);
    EXPECT_TRUE(saved->suspending.isPerforming);
    EXPECT_FLOAT_EQ(saved->suspending.durationValue, 5.0f);
    // Two of the five seconds are over when the record is taken; the walk is not part of them.
    EXPECT_NEAR(saved->suspending.timerValue, 2.0f, 2 * frame);
    // The unit has a record of its own, so a visit is carried on by two records together: the
    // toilet's timer and the unit's activity.
    const UnitSave unitRecord = knight.GetDataForSave(street.village.converter);

    ToiletStreet restored;
    // The toilet is restored before the unit, so the visit is already marked as running when the
    // unit returns to it.
    ASSERT_TRUE(restored.toilet->RestoringState(state));
    EXPECT_TRUE(restored.toilet->isSuspending);
    EXPECT_NEAR(restored.toilet->suspendingTimer, 2.0f, 2 * frame);
    restored.village.unit().GetObject().SetActive(true);
    Unit& back = restored.village.SetUp(unitRecord);
    restored.village.scene.Step(frame);
    EXPECT_FALSE(restored.On(restored.suspend));
    int frames = 0;
    ASSERT_TRUE(restored.village.RunUntil([&] {
        ++frames;
        return back.GetCurrentActivity() == ActivityName::Job;
    }));
    // What is left is 5 - 2 = 3 seconds. A visit started afresh would take five and fail here.
    EXPECT_NEAR(frames * frame, 3.0f, 3 * frame);
    EXPECT_EQ(back.GetCurrentRole(), UnitRole::Unemployed);
    EXPECT_FALSE(restored.toilet->isSuspending);
}

TEST(ToiletRecord, ANewGameIsAFreeToiletWithTheConfiguredDuration) {
    ToiletStreet street;
    street.settings.SetSuspendDuration(7.0f);
    // Initialize must read the page again: the toilet was set up before the duration became 7.
    street.toilet->Initialize();
    EXPECT_FALSE(street.toilet->isSuspending);
    EXPECT_FLOAT_EQ(street.toilet->suspendingTimer, 0.0f);
    EXPECT_FLOAT_EQ(street.toilet->suspendingDuration, 7.0f);
    // A plain building record is not a toilet record, so it has to be refused with false.
    EXPECT_FALSE(street.toilet->RestoringState(BuildingSave(BuildState::Finished)));
    EXPECT_EQ(street.toilet->GetTargetPointsSequence().size(), 1u);
}

}  // namespace
