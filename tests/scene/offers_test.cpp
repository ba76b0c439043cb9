// The boost offers in the village as the game builds it: when the slots fill, what each bonus does
// to the hero and the units and for how long, and what a save keeps of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/device/random.h"
#include "engine/device/seeded_random.h"
#include "engine/io/local_file_system.h"
#include "engine/scene/scene.h"
#include "engine/scene/services.h"
#include "engine/ui/text.h"
#include "game/battle/battle_controller.h"
#include "game/hero/player.h"
#include "game/persistence/saving_system.h"
#include "game/persistence/unit_saves.h"
#include "game/shop/hero_offers.h"
#include "game/shop/offer_slot.h"
#include "game/shop/offers_controller.h"
#include "game/shop/units_offers.h"
#include "game/startup/balance_records.h"
#include "game/startup/balance_records_asset.h"
#include "game/startup/game_loader.h"
#include "game/ui/development_panel.h"
#include "game/ui/offer_preview_presentor.h"
#include "game/ui/offer_slot_presentor.h"
#include "game/ui/offer_timer_text.h"
#include "game/units/harvester_job.h"
#include "game/units/spine_motor.h"
#include "game/units/unit.h"
#include "game/units/unit_spawner.h"
#include "game/units/wood_cutter_job.h"
#include "scene/village_layout.h"
#include "scene/village_scene.h"
#include "tests/support/fixed_device.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr float frame = 0.25f;

// Seeded numbers, except that while `forcing` every whole-number draw takes its range's first
// value and the range's size is noted.
class PickingRandom : public Engine::IRandom {
public:
    int Range(int minInclusive, int maxExclusive) override {
        if (!forcing) return seeded.Range(minInclusive, maxExclusive);
        counts.push_back(maxExclusive - minInclusive);
        return minInclusive;
    }
    float Range(float minInclusive, float maxInclusive) override { return seeded.Range(minInclusive, maxInclusive); }
    float Value() override { return seeded.Value(); }

    bool forcing = false;
    std::vector<int> counts;

private:
    Engine::SeededRandom seeded{7};
};

// One start of the game on a data folder that outlives it, so that a second start restores it.
struct Start {
    Engine::LocalFileSystem files;
    Testing::FixedDevice device;
    PickingRandom random;
    std::unique_ptr<Engine::Scene> scene;
    VillageScene village;

    Start(const std::filesystem::path& folder, Engine::SystemLanguage language) : files(folder), device(language) {
        Engine::Services services;
        services.files = &files;
        services.device = &device;
        services.random = &random;
        scene = std::make_unique<Engine::Scene>(services);
        village = BuildVillageScene(*scene);
        bool ready = false;
        village.loader->OnGameReadyToPlay.Add([&ready] { ready = true; });
        for (int i = 0; i < 2000 && !ready; ++i) scene->Step(0.02f);
        EXPECT_TRUE(ready);
    }
};

struct Offers : ::testing::Test {
    Testing::TempDir folder;
    Testing::LogCapture log;
    // On a device set to Russian every video reward comes at once: taking an offer is one tap.
    std::unique_ptr<Start> game = std::make_unique<Start>(folder.Path(), Engine::SystemLanguage::Russian);

    Engine::Scene& scene() { return *game->scene; }
    OffersController& controller() { return *game->village.offers; }
    Player& hero() { return *game->village.hero; }
    SlotParams& slotParams() { return game->village.balance->Records().slot; }
    OfferSlot& Slot(int index) { return *controller().GetSlotByIndex(index); }
    Offer& OfferOf(OfferName name) { return *controller().FindOffer(name); }

    void Step(float seconds) {
        for (float done = 0.0f; done < seconds; done += frame) scene().Step(frame);
    }
    // The battles won so far, as the battle controller reports them at start.
    void SetBattlesWon(int count) { game->village.battle->Setup(BattlesSave{count, 0}); }
    // Past the first cooldown with the offers working: every slot shows an offer.
    void FillSlots() {
        SetBattlesWon(slotParams().startAfterFight + 1);
        Step(controller().Timer() + frame);
    }
    void SaveAndStartAgain() {
        game->village.saving->SaveGame_Binary();
        game.reset();
        game = std::make_unique<Start>(folder.Path(), Engine::SystemLanguage::Russian);
    }
    Unit& SpawnWoodCutter() {
        UnitSave save = FirstKnightSave();
        save.currentRole = UnitRole::WoodCutter;
        save.serialNumber = 5;
        save.unitPosition = SerializableVector(4.0f, VillageLayout::closeRow, 0.0f);
        Unit* unit = scene().FindObjectOfType<UnitSpawner>()->RestoreUnit(save);
        EXPECT_NE(unit, nullptr);
        return *unit;
    }
    static HarvesterJob& Cutter(Unit& unit) { return *unit.GetComponent<WoodCutterJob>(); }
    static bool SlotShown(OfferSlot& slot) { return slot.presentor->visual->ActiveSelf(); }
};

TEST_F(Offers, TheSlotsFillOnlyOnceMoreBattlesThanStartAfterFightAreWon) {
    slotParams().startAfterFight = 2;
    const float cooldown = controller().Timer();
    ASSERT_GT(cooldown, 0.0f);
    for (const int won : {0, 1, 2}) {
        SetBattlesWon(won);
        Step(cooldown + 1.0f);
        EXPECT_FALSE(controller().IsWorking()) << won << " battles won";
        for (int i = 0; i < OffersController::slotCount; ++i) EXPECT_FALSE(Slot(i).HasOffer()) << won;
    }
    SetBattlesWon(3);
    EXPECT_TRUE(controller().IsWorking());
    EXPECT_FLOAT_EQ(controller().Timer(), cooldown) << "the cooldown waits for the offers to start";
    Step(cooldown - 1.0f);
    EXPECT_FALSE(Slot(0).HasOffer());
    Step(1.0f + frame);
    for (int i = 0; i < OffersController::slotCount; ++i) {
        EXPECT_TRUE(Slot(i).HasOffer());
        EXPECT_TRUE(SlotShown(Slot(i)));
    }
    // Three different offers, each told which slot shows it.
    EXPECT_NE(Slot(0).CurrentOffer(), Slot(1).CurrentOffer());
    EXPECT_NE(Slot(1).CurrentOffer(), Slot(2).CurrentOffer());
    EXPECT_NE(Slot(0).CurrentOffer(), Slot(2).CurrentOffer());
    for (int i = 0; i < OffersController::slotCount; ++i) {
        EXPECT_TRUE(Slot(i).CurrentOffer()->AlreadyShowen());
        EXPECT_EQ(Slot(i).CurrentOffer()->CurrentSlot(), i);
    }
}

TEST_F(Offers, ThePickIsUniformAmongTheOffersThatMayBeShownAndNoneLeavesTheSlotEmpty) {
    OfferOf(OfferName::SuperSkin).ConfirmOffer();  // taken for good, and the hero boost with it
    game->random.forcing = true;
    FillSlots();
    game->random.forcing = false;
    // Each slot in turn draws among the offers still free: three, then two, then one.
    const std::vector<int>& counts = game->random.counts;
    const auto three = std::find(counts.begin(), counts.end(), 3);
    ASSERT_NE(three, counts.end());
    ASSERT_GE(counts.end() - three, 3);
    EXPECT_EQ(*(three + 1), 2);
    EXPECT_EQ(*(three + 2), 1);
    EXPECT_EQ(Slot(0).CurrentOffer(), &OfferOf(OfferName::Autoharvest)) << "the first of three that may be shown";
    EXPECT_EQ(Slot(1).CurrentOffer(), &OfferOf(OfferName::SpeedBoostHarvesters));
    EXPECT_EQ(Slot(2).CurrentOffer(), &OfferOf(OfferName::DoubleAmount));

    // With nothing left to show, the emptied slots stay empty and say so.
    Slot(0).ClearSlot();
    OfferOf(OfferName::Autoharvest).ConfirmOffer();
    OfferOf(OfferName::SpeedBoostHarvesters).ConfirmOffer();
    OfferOf(OfferName::DoubleAmount).ConfirmOffer();
    EXPECT_TRUE(controller().IsCounting()) << "no slot shows an offer waiting to be taken";
    Step(controller().Timer() + frame);
    EXPECT_EQ(log.Count("Try to set null offer"), 2);
    EXPECT_FALSE(Slot(0).HasOffer());
    EXPECT_FALSE(Slot(2).HasOffer());
}

TEST_F(Offers, AnUntakenOfferLeavesAfterItsShowTimeAndTheCooldownStartsWhenNoneWaits) {
    FillSlots();
    const float show = slotParams().showInSlotDuration;
    ASSERT_GT(show, 1.0f);
    // The middle slot's offer is taken, and lasts longer than anything below.
    Offer* kept = Slot(1).CurrentOffer();
    if (kept->RunsForGood()) {
        Slot(1).ClearSlot();
        kept = &OfferOf(OfferName::Autoharvest);
        if (kept->AlreadyShowen()) kept = &OfferOf(OfferName::SpeedBoostHero);
        Slot(1).SetOffer(kept);
    }
    game->village.balance->Records().FindOffer(kept->Params()->ID)->duration = 10000.0f;
    kept->ConfirmOffer();
    Step(show - 1.0f);
    EXPECT_TRUE(Slot(0).HasOffer());
    EXPECT_FALSE(controller().IsCounting()) << "two offers still wait to be taken";
    Step(1.5f);
    EXPECT_FALSE(Slot(0).HasOffer());
    EXPECT_FALSE(SlotShown(Slot(0)));
    EXPECT_FALSE(Slot(2).HasOffer());
    EXPECT_EQ(Slot(1).CurrentOffer(), kept) << "a running offer keeps its slot";
    EXPECT_TRUE(controller().IsCounting());
    EXPECT_NEAR(controller().Timer(), slotParams().cooldown, 2.0f);
    Step(controller().Timer() + frame);
    EXPECT_TRUE(Slot(0).HasOffer());
    EXPECT_TRUE(Slot(2).HasOffer());
    EXPECT_NE(Slot(0).CurrentOffer(), kept);
    EXPECT_NE(Slot(2).CurrentOffer(), kept);
}

// What each bonus does to its targets while it runs, and that its end undoes it.
struct BonusCase {
    OfferName name;
    const char* what;
};

void PrintTo(const BonusCase& row, std::ostream* out) { *out << row.what; }

class EachBonus : public Offers, public ::testing::WithParamInterface<BonusCase> {};

// Whether the bonus shows on the hero or the wood cutter.
bool Applied(OfferName name, const Player& hero, float defaultHeroSpeed, const OfferParams& params,
             const HarvesterJob& cutter) {
    switch (name) {
        case OfferName::SpeedBoostHero:
        case OfferName::SuperSkin: return hero.GetWalkSpeed() == params.speed && params.speed != defaultHeroSpeed;
        case OfferName::Autoharvest: return cutter.autoHarvestModeOn;
        case OfferName::SpeedBoostHarvesters:
            return cutter.DurationMultiplier() == 0.5f && cutter.currentMovementSpeed == params.speed;
        case OfferName::DoubleAmount: return cutter.AmountMultiplier() == 2;
    }
    return false;
}

TEST_P(EachBonus, StartsOnItsTargetsEndsWithItsTimerAndSurvivesASave) {
    const OfferName name = GetParam().name;
    Unit& cutter = SpawnWoodCutter();
    const float defaultSpeed = hero().GetWalkSpeed();
    Offer& offer = OfferOf(name);
    // A copy: the first start, whose records hold the parameters, ends before the second one.
    const OfferParams params = *offer.Params();
    ASSERT_FALSE(Applied(name, hero(), defaultSpeed, params, Cutter(cutter)));
    FillSlots();
    int index = 0;
    while (index < OffersController::slotCount && Slot(index).CurrentOffer() != &offer) ++index;
    if (index == OffersController::slotCount) {
        Slot(0).ClearSlot();
        Slot(0).SetOffer(&offer);
        index = 0;
    }
    Slot(index).HandleSlotClick();
    ASSERT_TRUE(offer.preview->IsOpen());
    offer.ActivateOffer();  // no video on this device
    EXPECT_FALSE(offer.preview->IsOpen());
    EXPECT_TRUE(offer.IsActive());
    EXPECT_TRUE(Applied(name, hero(), defaultSpeed, params, Cutter(cutter))) << GetParam().what;
    Step(10.0f);

    const bool forGood = offer.RunsForGood();
    const float remaining = offer.DurationTimer();
    if (!forGood) {
        EXPECT_EQ(Slot(index).CurrentOffer(), &offer) << "a timed bonus shows its time left in its slot";
        EXPECT_NEAR(remaining, params.duration - 10.0f, 2 * frame);
        // The slot wrote its text before the offer counted this frame.
        EXPECT_EQ(Slot(index).presentor->timer->text, OfferSlotTimerText(remaining + frame));
    } else {
        EXPECT_FALSE(Slot(index).HasOffer()) << "a bonus for good frees its slot";
    }

    SaveAndStartAgain();
    Offer& restored = OfferOf(name);
    Unit* restoredCutter = nullptr;
    for (Unit* unit : scene().FindObjectsOfType<Unit>()) {
        if (unit->GetCurrentRole() == UnitRole::WoodCutter) restoredCutter = unit;
    }
    ASSERT_NE(restoredCutter, nullptr);
    EXPECT_TRUE(restored.IsActive());
    EXPECT_TRUE(Applied(name, hero(), defaultSpeed, params, Cutter(*restoredCutter))) << "after a restore";
    if (forGood) {
        Step(params.duration + 10.0f);
        EXPECT_TRUE(restored.IsActive()) << "never ends by time";
        EXPECT_TRUE(Applied(name, hero(), defaultSpeed, params, Cutter(*restoredCutter)));
        return;
    }
    // It goes on where it stopped; the loading screen's frames after the restore count too.
    EXPECT_LE(restored.DurationTimer(), remaining);
    EXPECT_GT(restored.DurationTimer(), remaining - 2.0f);
    EXPECT_EQ(controller().GetSlotByIndex(index)->CurrentOffer(), &restored) << "back in its slot";
    Step(restored.DurationTimer() + frame);
    EXPECT_FALSE(restored.IsActive());
    EXPECT_FALSE(Applied(name, hero(), defaultSpeed, params, Cutter(*restoredCutter))) << "ended on its targets";
    EXPECT_FALSE(controller().GetSlotByIndex(index)->HasOffer()) << "its slot emptied";
    EXPECT_TRUE(restored.CanShowAsOffer()) << "and it may be offered again";
}

INSTANTIATE_TEST_SUITE_P(Offers, EachBonus,
                         ::testing::Values(BonusCase{OfferName::SpeedBoostHero, "the hero walks faster"},
                                           BonusCase{OfferName::SuperSkin, "the hero walks at the skin's speed"},
                                           BonusCase{OfferName::Autoharvest, "the wood cutter harvests on its own"},
                                           BonusCase{OfferName::SpeedBoostHarvesters, "the wood cutter hurries"},
                                           BonusCase{OfferName::DoubleAmount, "the wood cutter carries double"}),
                         [](const ::testing::TestParamInfo<BonusCase>& row) {
                             return std::string(EnumMemberName(row.param.name).value_or("Unknown"));
                         });

TEST_F(Offers, AUnitSpawnedWhileAHarvesterOfferRunsGetsItAtOnce) {
    // A start of the loading sequence again sets the offers up again: still one subscription each.
    const std::size_t listeners = scene().FindObjectOfType<UnitSpawner>()->OnUnitSpawned.Count();
    controller().Setup();
    controller().Setup();
    EXPECT_EQ(scene().FindObjectOfType<UnitSpawner>()->OnUnitSpawned.Count(), listeners);

    OfferOf(OfferName::SpeedBoostHarvesters).ConfirmOffer();
    OfferOf(OfferName::DoubleAmount).ConfirmOffer();
    Unit& newcomer = SpawnWoodCutter();
    EXPECT_EQ(Cutter(newcomer).DurationMultiplier(), 0.5f);
    EXPECT_EQ(Cutter(newcomer).currentMovementSpeed, OfferOf(OfferName::SpeedBoostHarvesters).Params()->speed);
    EXPECT_EQ(Cutter(newcomer).AmountMultiplier(), 2);
    EXPECT_FALSE(Cutter(newcomer).autoHarvestModeOn) << "only the running offers";
    OfferOf(OfferName::SpeedBoostHarvesters).FinishBonus();
    EXPECT_EQ(Cutter(newcomer).DurationMultiplier(), 1.0f) << "the newcomer is a target for the end too";
    EXPECT_EQ(Cutter(newcomer).currentMovementSpeed, newcomer.defaultHorizontalSpeed);
}

TEST_F(Offers, TheSuperSkinEndsTheHeroBoostForGoodAndEmptiesItsSlot) {
    Offer& boost = OfferOf(OfferName::SpeedBoostHero);
    auto& skin = static_cast<Offer_SuperSkin&>(OfferOf(OfferName::SuperSkin));
    int bought = 0;
    skin.OnHeroSkinBought.Add([&bought] { ++bought; });
    Slot(0).SetOffer(&boost);
    Slot(1).SetOffer(&skin);
    boost.ConfirmOffer();
    skin.StartBonus();  // as the shop's hero skin does
    EXPECT_EQ(bought, 1);
    EXPECT_TRUE(boost.IsDisabled());
    EXPECT_FALSE(boost.IsActive());
    EXPECT_FALSE(boost.CanShowAsOffer());
    EXPECT_FALSE(Slot(0).HasOffer());
    EXPECT_FALSE(Slot(1).HasOffer());
    EXPECT_EQ(hero().GetWalkSpeed(), skin.Params()->speed);
    EXPECT_EQ(hero().animator->GetCurrentSkinName(), "war") << "in golden armour";
    SaveAndStartAgain();
    EXPECT_EQ(hero().animator->GetCurrentSkinName(), "war");
    EXPECT_TRUE(OfferOf(OfferName::SpeedBoostHero).IsDisabled());
    EXPECT_TRUE(OfferOf(OfferName::SuperSkin).IsActive());
    EXPECT_EQ(hero().GetWalkSpeed(), OfferOf(OfferName::SuperSkin).Params()->speed);
}

// A save names a slot that cannot take the offer back: the bonus still goes on, without a slot.
TEST_F(Offers, ARestoredOfferWhoseSlotIsGoneOrTakenRunsWithoutASlot) {
    Offer& boost = OfferOf(OfferName::SpeedBoostHero);
    ASSERT_TRUE(boost.RestoringState(OfferSave{true, false, 0.0f, 100.0f, 7}));
    EXPECT_TRUE(log.Contains("Restored offer Offer_SpeedBoostHero names slot 7, which is not one of the slots"));
    EXPECT_TRUE(boost.IsActive());
    EXPECT_FLOAT_EQ(boost.DurationTimer(), 100.0f);
    EXPECT_EQ(boost.CurrentSlot(), -1);
    EXPECT_EQ(hero().GetWalkSpeed(), boost.Params()->speed);

    Offer& harvest = OfferOf(OfferName::Autoharvest);
    Slot(1).SetOffer(&OfferOf(OfferName::SpeedBoostHarvesters));
    ASSERT_TRUE(harvest.RestoringState(OfferSave{true, false, 0.0f, -5.0f, 1}));
    EXPECT_TRUE(log.Contains("names slot 1, which already shows another offer"));
    EXPECT_EQ(Slot(1).CurrentOffer(), &OfferOf(OfferName::SpeedBoostHarvesters));
    EXPECT_TRUE(harvest.IsActive());
    EXPECT_EQ(harvest.DurationTimer(), 0.0f) << "a negative time left reads as none";
    Step(frame);
    EXPECT_FALSE(harvest.IsActive()) << "and ends at the next frame";
}

}  // namespace

namespace {

// Without the hero or the hero boost the hero offers say so and act on nothing, instead of
// reaching through a reference that is not there.
TEST_F(Offers, AMissingHeroOrHeroBoostIsLoggedNotReached) {
    auto& boost = static_cast<Offer_SpeedBoostHero&>(OfferOf(OfferName::SpeedBoostHero));
    auto& skin = static_cast<Offer_SuperSkin&>(OfferOf(OfferName::SuperSkin));
    const float speed = hero().GetWalkSpeed();
    boost.player.Reset();
    boost.Setup();
    EXPECT_TRUE(log.Contains("Offer_SpeedBoostHero has no hero; its bonus acts on nothing"));
    boost.ConfirmOffer();
    EXPECT_TRUE(boost.IsActive());
    EXPECT_EQ(hero().GetWalkSpeed(), speed);

    skin.heroSpeedBoost.Reset();
    skin.StartBonus();
    EXPECT_TRUE(log.Contains("Offer_SuperSkin has no hero speed boost offer to switch off"));
    EXPECT_TRUE(skin.IsActive());
    EXPECT_EQ(hero().GetWalkSpeed(), skin.Params()->speed);
}

// Elsewhere an offer is taken for a watched video; with none to show it stays in its slot untaken.
TEST(OffersWithoutVideo, AnOfferThatGetsNoVideoStaysInItsSlotUntaken) {
    Testing::TempDir folder;
    Testing::LogCapture log;
    Start game(folder.Path(), Engine::SystemLanguage::English);
    OffersController& controller = *game.village.offers;
    Offer& boost = *controller.FindOffer(OfferName::SpeedBoostHero);
    OfferSlot& slot = *controller.GetSlotByIndex(0);
    slot.SetOffer(&boost);
    slot.HandleSlotClick();
    ASSERT_TRUE(boost.preview->IsOpen());
    boost.ActivateOffer();
    for (int i = 0; i < 10; ++i) game.scene->Step(frame);
    EXPECT_FALSE(boost.IsActive());
    EXPECT_EQ(slot.CurrentOffer(), &boost);
    EXPECT_TRUE(boost.preview->IsOpen()) << "the player may try again";
}

}  // namespace

namespace {

// The developer panel deletes the save and begins again in the same scene: the new game's slots are
// empty and wait for its own battles, and no bonus of the old game goes on.
TEST_F(Offers, ADeletedSaveBeginsTheOffersAgain) {
    FillSlots();
    Offer& boost = OfferOf(OfferName::SpeedBoostHero);
    if (!boost.AlreadyShowen()) {
        Slot(0).ClearSlot();
        Slot(0).SetOffer(&boost);
    }
    boost.ConfirmOffer();
    ASSERT_NE(hero().GetWalkSpeed(), VillageLayout::heroSpeed);
    DevelopmentPanel* panel = scene().FindObjectOfType<DevelopmentPanel>(true);
    ASSERT_NE(panel, nullptr);
    bool ready = false;
    game->village.loader->OnGameReadyToPlay.Add([&ready] { ready = true; });
    panel->DeleteSaving();
    for (int i = 0; i < 2000 && !ready; ++i) scene().Step(0.02f);
    ASSERT_TRUE(ready);
    EXPECT_FALSE(controller().IsWorking());
    for (int i = 0; i < OffersController::slotCount; ++i) EXPECT_FALSE(Slot(i).HasOffer());
    EXPECT_FALSE(boost.IsActive());
    EXPECT_FLOAT_EQ(hero().GetWalkSpeed(), VillageLayout::heroSpeed);
    const std::size_t listeners = scene().FindObjectOfType<UnitSpawner>()->OnUnitSpawned.Count();
    EXPECT_EQ(listeners, 3u) << "the three unit offers, once each";
    FillSlots();
    for (int i = 0; i < OffersController::slotCount; ++i) EXPECT_TRUE(Slot(i).HasOffer());
}

}  // namespace
