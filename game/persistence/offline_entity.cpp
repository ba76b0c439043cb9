/*
 * Finds the object's replayable component once at creation, then steps it in batches and keeps the
 * last step's answer as the flag by which the replay drops idle objects.
 */
#include "game/persistence/offline_entity.h"

#include "engine/core/object.h"
#include "engine/log/log.h"
#include "game/common/offline_time_effected.h"

void OfflineEntity::OnCreate() {
    component = GetObject().GetComponent<IOfflineTimeEffected>();
    if (component == nullptr) {
        Engine::Log::Error("OfflineEntity has nothing to replay", &GetObject());
        doSomethingUseful = false;
    }
}

void OfflineEntity::DoSeveralUpdates(int count) {
    if (component == nullptr) {
        doSomethingUseful = false;
        return;
    }
    // A count of zero or less runs no step and leaves the flag as it was.
    for (int i = 0; i < count; ++i) component->SingleUpdate(doSomethingUseful);
}
