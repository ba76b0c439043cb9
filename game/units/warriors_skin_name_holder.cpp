#include "game/units/warriors_skin_name_holder.h"

#include "engine/log/log.h"
#include "game/persistence/save_record_codec.h"
#include "game/persistence/unit_saves.h"

void WarriorsSkinNameHolder::Initialize() {
    currentKnightSkin = defaultKnightSkinName;
    currentArcherSkin = defaultArcherSkinName;
}

Engine::Nrbf::Value WarriorsSkinNameHolder::CaptureState() {
    return SaveRecordCodec::ToValue(WarriorsSkinNamesSave{currentKnightSkin, currentArcherSkin});
}

bool WarriorsSkinNameHolder::RestoringState(const Engine::Nrbf::Value& state) {
    WarriorsSkinNamesSave data;
    std::string error;
    if (!SaveRecordCodec::FromValue(state, data, error)) {
        Engine::Log::Error("Warrior skin names not restored: " + error, &GetObject());
        return false;
    }
    // A null name would leave the figures in whatever look they had; the default look is the sound value.
    currentKnightSkin = data.knightSkin.value_or(defaultKnightSkinName);
    currentArcherSkin = data.archerSkin.value_or(defaultArcherSkinName);
    return true;
}
