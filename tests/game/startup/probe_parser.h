#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/startup/google_sheet_parser_base.h"

namespace Testing {

// A parser with no records of its own: it exposes the base's readers and tells the test when it
// processes its page, so tests can check the framework alone.
class ProbeParser : public GoogleSheetParserBase {
public:
    const char* ParserName() const override { return "Parser_Probe"; }
    void ProcessData() override {
        GoogleSheetParserBase::ProcessData();
        if (onProcess) onProcess(*this);
        if (finishAtOnce) MarkDone();
    }
    void Finish() { MarkDone(); }

    using GoogleSheetParserBase::Cell;
    using GoogleSheetParserBase::CellAmount;
    using GoogleSheetParserBase::IsBlankRow;
    using GoogleSheetParserBase::ReportUnknownKey;
    using GoogleSheetParserBase::WriteLevel;
    using GoogleSheetParserBase::CellInt;
    using GoogleSheetParserBase::CellTime;
    using GoogleSheetParserBase::Cells;
    using GoogleSheetParserBase::Row;
    using GoogleSheetParserBase::RowView;
    using GoogleSheetParserBase::RowCount;
    using GoogleSheetParserBase::CellView;
    using GoogleSheetParserBase::CellViews;
    using GoogleSheetParserBase::CellCount;

    std::function<void(ProbeParser&)> onProcess;
    bool finishAtOnce = true;
};

}  // namespace Testing
