#pragma once

#include <string>

#include "engine/core/component.h"
#include "game/persistence/saveable.h"

// Which look the knights and the archers wear: the default one, or the one bought in the shop.
class WarriorsSkinNameHolder : public Engine::Component, public ISaveable, public IInitializable {
public:
    // Scene values: skin names of the knight and archer figures.
    std::string defaultKnightSkinName = "default";
    std::string boughtKnightSkinName = "gold";
    std::string defaultArcherSkinName = "default";
    std::string boughtArcherSkinName = "forest";

    const std::string& GetKnightSkinName() const { return currentKnightSkin; }
    const std::string& GetArcherSkinName() const { return currentArcherSkin; }

    // The shop then has every unit re-apply its warrior looks.
    void HandleBuyKnightSkin() { currentKnightSkin = boughtKnightSkinName; }
    void HandleBuyArcherSkin() { currentArcherSkin = boughtArcherSkinName; }

    void Initialize() override;
    std::string FullTypeName() const override { return "WarriorsSkinNameHolder"; }
    SaveState CaptureState() override;
    bool RestoringState(const SaveState& state) override;

    void OnCreate() override { Initialize(); }

private:
    std::string currentKnightSkin;
    std::string currentArcherSkin;
};
