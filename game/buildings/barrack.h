#pragma once

#include "engine/core/handle.h"
#include "game/buildings/building.h"

class UnitsQuantity;

// The barrack: home of the warriors once built; each of its levels raises the warrior limit.
class Barrack : public Building {
public:
    // Scene value; the scene's population counter when unset.
    Engine::Handle<UnitsQuantity> quantity;

    std::string FullTypeName() const override { return "Barrack"; }
    void OnCreate() override;
    // The building's setup, then the warrior limit is counted again over every barrack.
    void Setup(const BuildingSave& data) override;

protected:
    void FinishBuild() override;

private:
    void UpdateLimit() const;
};
