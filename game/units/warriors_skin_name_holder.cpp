#include "game/units/warriors_skin_name_holder.h"

#include "engine/log/log.h"
#include "game/persistence/unit_saves.h"

void WarriorsSkinNameHolder::Initialize() {
    currentKnightSkin = defaultKnightSkinName;
    currentArcherSkin = defaultArcherSkinName;
}

SaveState WarriorsSkinNameHolder::CaptureState() {
    return WarriorsSkinNamesSave{currentKnightSkin, currentArcherSkin};
}

bool WarriorsSkinNameHolder::RestoringState(const SaveState& state) {
    const auto* saved = std::get_if<WarriorsSkinNamesSave>(&state);
    if (!saved) return false;
    const WarriorsSkinNamesSave& data = *saved;
    // A null name would leave the figures in whatever look they had; the default look is the sound value.
    currentKnightSkin = data.knightSkin.value_or(defaultKnightSkinName);
    currentArcherSkin = data.archerSkin.value_or(defaultArcherSkinName);
    return true;
}
