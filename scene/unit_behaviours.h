#pragma once

namespace Engine {
class Object;
}

class ReturningFromBattleActivity;

// Every activity and job a unit carries at once; the unit switches between them. Added before the
// Unit itself, which finds those the scene left unset on its own object.
ReturningFromBattleActivity& AddUnitBehaviours(Engine::Object& unit);
