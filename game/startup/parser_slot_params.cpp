#include "game/startup/parser_slot_params.h"

#include "engine/log/log.h"
#include "engine/scene/scene.h"
#include "game/shop/offers_controller.h"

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
    // The slots take their show time and the offers find their targets, now that both are known.
    if (OffersController* offers = GetScene().FindObjectOfType<OffersController>(true)) offers->Setup();
    MarkDone();
}
