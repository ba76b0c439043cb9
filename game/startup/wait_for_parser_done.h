#pragma once

#include "engine/core/handle.h"
#include "engine/time/wait.h"
#include "game/startup/google_sheet_parser_base.h"

// Keeps a routine waiting while the parser has not written its results. A destroyed parser ends
// the wait, so the loading sequence never hangs on a removed object.
class WaitForParserDone : public Engine::CustomWait {
public:
    explicit WaitForParserDone(GoogleSheetParserBase& parser) : parser(&parser) {}
    bool KeepWaiting() override {
        const GoogleSheetParserBase* target = parser.Get();
        return target != nullptr && !target->IsDone();
    }

private:
    Engine::Handle<GoogleSheetParserBase> parser;
};
