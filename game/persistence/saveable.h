#pragma once

#include <string>

#include "engine/nrbf/value.h"

// A component whose state goes into the save file. Its record is kept under FullTypeName() in its
// object's entry: the namespace with dots, a dot and the class name ("Wallet",
// "Vastholm.Battle.BattleController").
class ISaveable {
public:
    virtual ~ISaveable() = default;

    virtual std::string FullTypeName() const = 0;
    // A new record, or a boxed value, describing the component now.
    virtual Engine::Nrbf::Value CaptureState() = 0;
    // Takes back what CaptureState produced. Returns false, keeping the current state, when `state`
    // is not of the expected shape (the caller logs the mismatch).
    virtual bool RestoringState(const Engine::Nrbf::Value& state) = 0;
};

// A component that sets itself up as in a new game when the save file has nothing for its object.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};
