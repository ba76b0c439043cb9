#pragma once

#include "engine/core/handle.h"
#include "game/buildings/building.h"

class UnitsQuantity;

// A house: each of its levels raises the number of settlers the village can hold.
class Apartment : public Building {
public:
    // Scene value; the scene's population counter when unset.
    Engine::Handle<UnitsQuantity> quantity;

    std::string FullTypeName() const override { return "Apartment"; }
    void OnCreate() override;
    // The building's setup, then the settler limit is counted again over every house.
    void Setup(const BuildingSave& data) override;

protected:
    void FinishBuild() override;

private:
    void UpdateLimit() const;
};
