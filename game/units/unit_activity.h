#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

class Unit;
class UnitSkinController;
class UnitUIPresentor;

// The base of every activity and job of a unit. The unit sets each one up with itself, its skin and
// its overhead panel, and calls DoActivity once per frame while it is the current activity.
class UnitActivity : public Engine::Component {
public:
    // Stores the three references and drops whatever routines and delayed calls the activity had
    // from an earlier life of a pooled unit. Overrides call this first, then find what they need.
    virtual void Setup(Unit& unit, UnitSkinController& skin, UnitUIPresentor& presentor);
    // One frame of the activity, called by the unit while the activity is current.
    virtual void DoActivity() {}

protected:
    Engine::Handle<Unit> unit;
    Engine::Handle<UnitUIPresentor> presentor;
    Engine::Handle<UnitSkinController> skin;
};
