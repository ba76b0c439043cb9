#pragma once

#include "engine/core/handle.h"
#include "game/units/unit_activity.h"

namespace Engine {
class Object;
}

// Following a slot of the hero's squad. Until it first reaches the slot the unit runs faster than
// the hero (the unit's entry into Following sets that speed); from then on it keeps the hero's speed.
class FollowingActivity : public UnitActivity {
public:
    // True once the unit has caught up with its slot since it started following.
    bool reachedSquad = false;

    // Also forgets the slot and the catch-up of an earlier life: the squad hands out slots again.
    void Setup(Unit& unit, UnitSkinController& skin, UnitUIPresentor& presentor) override;
    void DoActivity() override;

    // The squad slot to follow; none until the squad assigns one.
    void SetFollowingTransform(Engine::Object* slot) { followingTransform = Engine::Handle<Engine::Object>(slot); }
    Engine::Object* FollowingTransform() const { return followingTransform.Get(); }

private:
    Engine::Handle<Engine::Object> followingTransform;
};
