#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/signal/event.h"
#include "game/buildings/building.h"
#include "game/common/unit_role.h"
#include "game/units/unit_role_provider.h"

namespace Engine {
class Object;
}
class Apartment;
class CookProgression;
class KitchenPresentor;
class Player;
class UnitsQuantity;
struct KitchenSettings;

// The kitchen, where the meals that bring new settlers are ordered and cooked. It is built once.
// A selected settler is hired as the village's cook (free, 2 seconds at the kitchen); with the cook
// in place and nobody selected, the user orders a meal for the price at `nextMealIndex`; the cook
// advances the cooking each frame, and once the meal is ready the hero picks it up and carries it
// to the campfire. One meal exists at a time: the next may be ordered when the newcomer it brought
// has reached the campfire (EnableCooking).
class Kitchen : public Building, public IUnitRoleProvider {
public:
    // Hiring the cook takes this long and has no skip.
    static constexpr float hiringDuration = 2.0f;
    // Gems that finish a running meal at once: shown on the skip button and charged by it.
    static constexpr int cookingSkipPrice = 5;
    // Used while no settings are wired.
    static constexpr float defaultCookDuration = 15.0f;

    // Scene values.
    Engine::Handle<Player> player;
    Engine::Handle<UnitsQuantity> quantity;
    // The village's first house: whether it stands decides the caution at the settler limit.
    Engine::Handle<Apartment> apartment;
    Engine::Handle<KitchenPresentor> kitchenPresentor;
    UnitRole givenRole = UnitRole::Cook;
    // Owned by the scene's balance records.
    const CookProgression* cookProgression = nullptr;
    // Where the hired settler stands to become the cook, and then cooks.
    std::vector<Engine::Handle<Engine::Object>> pointsSequence;
    // The cooking time the work-durations page writes.
    const KitchenSettings* settings = nullptr;

    // Set when a unit takes the role of cook; never set back.
    bool hasWorker = false;
    bool foodIsReady = false;
    bool canCookNewFood = true;
    int nextMealIndex = 1;
    // Whether the skip buttons are offered while cooking; the tutorial may turn it off.
    bool CanSkipCooking = true;
    bool isCooking = false;
    float cookDuration = defaultCookDuration;
    float cookTimer = 0.0f;
    bool isTeaching = false;
    float teachingDuration = hiringDuration;
    float teachingTimer = 0.0f;

    // Raised when a meal starts and when it is ready; the cook's job listens.
    Engine::Event<> OnStartCooking;
    Engine::Event<> OnFinishCooking;

    // --- Buttons ---

    // The hire button: the selected settler walks in to become the cook. Ignored while a settler is
    // already on its way to become the cook, and unless the button would be shown now.
    void HireUnemployedUnit();
    // The cook button: with the cook in place, a meal allowed, nothing cooking and no meal waiting,
    // refuses at the settler limit (HaveMaxSettlers with the house built, NoApartment without),
    // else pays the next meal's price and starts cooking. A second tap pays nothing.
    void TryStartCooking();
    // The get-food button: the hero takes the ready meal.
    void PickUpFood();
    // Finish a running meal at once, for gems or a video; nothing is charged unless it runs.
    void SkipCookingForGems();
    void SkipCookingForAds();

    // --- Called by units ---

    // One frame of the cook's work while a meal cooks.
    void PerformCooking();
    // A new settler has reached the campfire: the kitchen may cook for the next one.
    void EnableCooking() { canCookNewFood = true; }
    void SetCookDuration(float newDuration) { cookDuration = newDuration; }

    // Whether the meal list has a price to order at all.
    bool HasMeals() const;
    // The price of the next meal, read clamped to the meal list.
    ResourcesAmount NextMealCost() const;
    bool CanStartCooking() const;
    bool CanSkipRunningCooking() const;

    // --- IUnitRoleProvider ---

    IUnitRoleProvider* AsRoleProvider() override { return this; }
    Engine::Event<>& OnFinishTeaching() override { return finishTeaching; }
    UnitRole GetGivenRole() const override { return givenRole; }
    void PerformTeaching() override;
    float GetTransitionProgress() const override;
    std::vector<Engine::Vector3> GetTargetPointsSequence() const override;
    Building& ProviderBuilding() override { return *this; }

    // --- Frame and records ---

    // The building's views until it stands, then the kitchen's: hiring, cooking, the meal, the
    // hire button for a settler, else the plain view. A built kitchen offers no upgrade.
    void Update() override;
    // The kitchen is built once: its build button is never offered again.
    void TryBuild() override;

    using Building::Setup;
    void Setup(const KitchenSave& data);
    std::string FullTypeName() const override { return "Kitchen"; }
    void Initialize() override { Setup(KitchenSave{}); }
    SaveState CaptureState() override;
    bool RestoringState(const SaveState& state) override;

protected:
    // Built once: whatever levels the price page lists, the built kitchen is at its top.
    void FinishBuild() override;

private:
    bool AnyUnitGoesToBecomeCook() const;
    void StartCooking();
    void FinishCooking();
    void FinishLearning();
    void ConfirmCookSkip(int forMeal);
    float ConfiguredCookDuration() const;

    Engine::Event<> finishTeaching;
    // The number of meals started; a video's confirmation names the meal it was asked for.
    int mealCounter = 0;
};
