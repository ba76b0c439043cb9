#include "game/startup/parser_slot_params.h"

#include "engine/log/log.h"

void Parser_SlotParams::ProcessData() {
    GoogleSheetParserBase::ProcessData();
    const int startAfterFight = CellInt(1, 1);
    const float showInSlotDuration = CellTime(1, 2);
    const float cooldown = CellTime(1, 3);
    if (dataHolder != nullptr) {
        dataHolder->startAfterFight = startAfterFight;
        dataHolder->showInSlotDuration = showInSlotDuration;
        dataHolder->cooldown = cooldown;
    } else {
        Engine::Log::Error("Parser_SlotParams has no SlotParams", &GetObject());
    }
    MarkDone();
}
