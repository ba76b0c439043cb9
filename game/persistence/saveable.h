#pragma once

#include <string>

#include "game/persistence/save_state.h"

// A component whose state goes into the save file. Its record is kept under FullTypeName() in its
// object's entry: the namespace with dots, a dot and the class name ("Wallet",
// "Vastholm.Battle.BattleController").
class ISaveable {
public:
    virtual ~ISaveable() = default;

    virtual std::string FullTypeName() const = 0;
    // A new record, or a boxed value, describing the component now.
    virtual SaveState CaptureState() = 0;
    // Takes back what CaptureState produced. Returns false, keeping the current state, when `state`
    // is not the record this component saves (the caller logs the mismatch).
    virtual bool RestoringState(const SaveState& state) = 0;
};

// A component that sets itself up as in a new game when the save file has nothing for its object.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};
