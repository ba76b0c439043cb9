#pragma once

#include "engine/core/handle.h"
#include "game/buildings/building.h"

class CampfirePresentor;
class Player;

// The village's campfire, where new settlers gather and warriors without a barrack or castle go
// home. It is always there (MaxLevel from a new game on) and is never built: it keeps only the
// building's state, and its own small panel offers the hero's soup.
class Campfire : public Building {
public:
    // Scene values.
    Engine::Handle<Player> player;
    Engine::Handle<CampfirePresentor> campfirePresentor;

    bool hasFood = false;
    bool isCountingForNewPlayer = false;

    using Building::Setup;
    void Setup(const CampfireSave& data);
    std::string FullTypeName() const override { return "Campfire"; }
    void Initialize() override { Setup(CampfireSave{}); }
    SaveState CaptureState() override;
    bool RestoringState(const SaveState& state) override;

    // The set-food button: the hero puts its soup on the fire, and the spawner starts counting
    // towards a newcomer. Does nothing unless the hero stands near carrying soup and the fire is free.
    void DeliverFood();
    bool CanPlaceFood() const { return !hasFood; }
    // The newcomer's wait is over: the soup boils and the campfire stops counting.
    void SetFoodBoiling();
    // The soup is taken: a new settler has reached the campfire.
    void HideFood();

    void HandlePlayerFar() override;
    // The title while the hero is near, and the soup's button while it carries soup.
    void Update() override;
};
