/*
 * Builds the knight that a default AllUnitsSave starts with, already active in its role and at the
 * campfire.
 */
#include "game/persistence/unit_saves.h"

UnitSave FirstKnightSave() {
    UnitSave knight;
    knight.unitPosition = SerializableVector(0.5f, 1.7f, 0.0f);
    knight.reachedCampfire = true;
    knight.currentActivity = ActivityName::Job;
    knight.currentRole = UnitRole::Knight;
    knight.level = 1;
    knight.serialNumber = 1;
    return knight;
}
