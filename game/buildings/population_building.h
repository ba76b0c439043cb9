#pragma once

#include "engine/core/handle.h"
#include "game/buildings/building.h"

class UnitsQuantity;

// A building whose every level raises a population limit: the limit is counted again whenever a
// level is restored or finished.
class PopulationBuilding : public Building {
public:
    // Scene value; the scene's population counter when unset.
    Engine::Handle<UnitsQuantity> quantity;

    void OnCreate() override;
    // The building's setup, then the limit is counted again.
    void Setup(const BuildingSave& data) override;

protected:
    void FinishBuild() override;
    // Counts the limit this kind of building raises again over every building of its kind.
    virtual void UpdateLimit(UnitsQuantity& counter) const = 0;

private:
    void RecountLimit() const;
};
