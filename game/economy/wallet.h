#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/common/resource_type.h"
#include "game/common/resources_amount.h"
#include "game/persistence/progress_saves.h"
#include "game/persistence/saveable.h"
#include "game/ui/caution_case.h"

class ResourcePresentor;

// The player's gold, wood, rocks and gems: the only place they are counted. Gold, wood and rocks
// have maxima set by the storage, which bind only harvesters' deliveries; every other way in may go
// above them. Every change is shown on the four presenters at once.
class Wallet : public Engine::Component, public ISaveable, public IInitializable {
public:
    // The single wallet of the scene, registered on creation.
    static Wallet* instance;

    // Scene references; a missing presenter is skipped.
    Engine::Handle<ResourcePresentor> coinsPresentor;
    Engine::Handle<ResourcePresentor> woodPresentor;
    Engine::Handle<ResourcePresentor> rockPresentor;
    Engine::Handle<ResourcePresentor> diamondsPresentor;

    std::int32_t goldCount = 0;
    std::int32_t gemsCount = 0;
    std::int32_t woodCount = 0;
    std::int32_t rocksCount = 0;

    // All or nothing: when any amount is short, shows the caution of the first short one in the
    // order gold, wood, rocks, gems, spends nothing and returns false. A negative amount (a bad sheet
    // value) counts as 0 and is logged, so a price never pays the player.
    bool TrySpendResources(ResourcesAmount costs);
    // Spends gems, or shows the gems caution and returns false.
    bool TrySpendDiamonds(std::int32_t amount);

    // Add with no cap and refresh that one presenter; 0 or less changes nothing.
    void AddCoins(std::int32_t value);
    void AddWood(std::int32_t value);
    void AddRocks(std::int32_t value);
    void AddDiamonds(std::int32_t value);

    // Credits a harvester's delivery up to the storage's maximum; returns the part that did not fit
    // (the whole amount before the maximum is set, 0 for a type that is not a wallet resource).
    std::int32_t AddResourceFromHarvester(ResourceType type, std::int32_t amount);
    // Whether the count of `type` is below its maximum.
    bool NeedToHarvestResource(ResourceType type) const;

    // Adds the four amounts with no cap. A negative amount counts as 0 and is logged.
    void ReceiveBattleReward(ResourcesAmount reward);
    // Gold, wood and rocks maxima from the storage; gems have none.
    void SetMaxResources(ResourcesAmount amount);
    // The developer panel's direct setting of gold, wood or rocks.
    void SetResourceCount(ResourceType type, std::int32_t count);

    void Setup(const WalletSave& data);

    std::int32_t MaxCoins() const { return maxCoins; }
    std::int32_t MaxWood() const { return maxWood; }
    std::int32_t MaxRocks() const { return maxRocks; }

    std::string FullTypeName() const override { return "Wallet"; }
    SaveState CaptureState() override;
    bool RestoringState(const SaveState& state) override;
    void Initialize() override;

    void OnCreate() override;
    void OnDestroy() override;

private:
    void ShowCaution(CautionCase cautionCase) const;
    std::int32_t NonNegative(std::int32_t amount, const char* what, const char* purpose) const;
    void RefreshAll() const;
    void RefreshCoins() const;
    void RefreshWood() const;
    void RefreshRocks() const;
    void RefreshDiamonds() const;

    std::int32_t maxCoins = 0;
    std::int32_t maxWood = 0;
    std::int32_t maxRocks = 0;
};
