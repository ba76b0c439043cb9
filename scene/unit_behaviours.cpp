/*
 * Gives one object a fixed set of six activities and nine jobs, whatever role the unit has at the
 * moment. Only the battle-return activity is handed back, and a caller with no use for it can
 * ignore the result, as the transition gallery does.
 */
#include "scene/unit_behaviours.h"

#include "engine/core/object.h"
#include "game/battle/battle_activity.h"
#include "game/units/archer_job.h"
#include "game/units/builder_job.h"
#include "game/units/cook_job.h"
#include "game/units/following_activity.h"
#include "game/units/knight_job.h"
#include "game/units/miner_job.h"
#include "game/units/returning_from_battle_activity.h"
#include "game/units/rock_crasher_job.h"
#include "game/units/standing_activity.h"
#include "game/units/transition_activity.h"
#include "game/units/unemployed_job.h"
#include "game/units/upgrading_activity.h"
#include "game/units/wizard_job.h"
#include "game/units/wood_cutter_job.h"

// Call it once per object: nothing here looks for components that are already present.
ReturningFromBattleActivity& AddUnitBehaviours(Engine::Object& object) {
    object.AddComponent<StandingActivity>();
    object.AddComponent<FollowingActivity>();
    object.AddComponent<TransitionActivity>();
    object.AddComponent<UpgradingActivity>();
    object.AddComponent<Vastholm::Battle::BattleActivity>();
    // Held in a reference because it is the return value; the others are added and left alone.
    auto& returning = object.AddComponent<ReturningFromBattleActivity>();
    object.AddComponent<UnemployedJob>();
    object.AddComponent<BuilderJob>();
    object.AddComponent<CookJob>();
    object.AddComponent<MinerJob>();
    object.AddComponent<RockCrasherJob>();
    object.AddComponent<WoodCutterJob>();
    object.AddComponent<ArcherJob>();
    object.AddComponent<WizardJob>();
    object.AddComponent<KnightJob>();
    return returning;
}
