#include "game/startup/google_sheet_parser_base.h"

#include <cstdint>
#include <exception>
#include <optional>

#include "engine/log/log.h"
#include "game/startup/cvs_loader.h"
#include "game/startup/sheet_numbers.h"

namespace {

const std::string emptyText;

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            parts.emplace_back(text.substr(start));
            return parts;
        }
        parts.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
}

}  // namespace

void GoogleSheetParserBase::DownloadRawData(CVSLoader& loader) {
    isReadyToParse = false;
    isDone = false;
    if (_sheetId.empty()) {
        Engine::Log::Error(std::string(ParserName()) + " has no sheet id; it keeps its values", &GetObject());
        ReceivePage({});
        return;
    }
    loader.DownloadTable(_sheetId, _pageId, [this](const SheetPage& page) { ReceivePage(page); }, ParserName());
}

void GoogleSheetParserBase::ReceivePage(const SheetPage& page) {
    source = page.from;
    receivedSheetId = page.sheetId;
    receivedPageId = page.pageId;
    isDone = false;
    ReceiveRawData(page.text);
}

void GoogleSheetParserBase::ReceiveRawData(std::string data) {
    rawData = std::move(data);
    isReadyToParse = true;
}

void GoogleSheetParserBase::ProcessData() {
    problems.clear();
    problemCount = 0;
    rows = Split(rawData, GetPlatformSpecificLineEnd());
    if (_debug) {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            Engine::Log::Info("row_" + std::to_string(i) + ":" + rows[i], &GetObject());
        }
    }
}

void GoogleSheetParserBase::ProcessPage() {
    try {
        ProcessData();
    } catch (const std::exception& error) {
        ReportProblem(std::string("Parsing failed on the ") + Name() + ": " + error.what());
        MarkDone();
    } catch (...) {
        ReportProblem("Parsing failed on the " + Name());
        MarkDone();
    }
}

void GoogleSheetParserBase::ApplyPageIds(const SheetPageIds& ids) { SetPageIds(ids.sheetId, ids.pageId); }

void GoogleSheetParserBase::SetPageIds(std::string sheetId, std::string pageId) {
    _sheetId = std::move(sheetId);
    _pageId = std::move(pageId);
}

const std::string& GoogleSheetParserBase::Row(int index) const {
    if (index < 0 || index >= RowCount()) return emptyText;
    return rows[static_cast<std::size_t>(index)];
}

std::vector<std::string> GoogleSheetParserBase::Cells(int row) const {
    if (row < 0 || row >= RowCount()) return {};
    return Split(rows[static_cast<std::size_t>(row)], cellSeporator);
}

std::string GoogleSheetParserBase::Cell(int row, int column) const {
    if (column < 0) return {};
    const std::string& text = Row(row);
    std::size_t start = 0;
    for (int c = 0; c < column; ++c) {
        const std::size_t comma = text.find(cellSeporator, start);
        if (comma == std::string::npos) return {};
        start = comma + 1;
    }
    const std::size_t end = text.find(cellSeporator, start);
    return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

template <typename Value>
Value GoogleSheetParserBase::ReadCell(int row, int column,
                                      Value (GoogleSheetParserBase::*parse)(std::string_view)) {
    // The reader reports through Report, which takes the cell's place from these.
    cellRow = row;
    cellColumn = column;
    const Value value = (this->*parse)(Cell(row, column));
    cellRow = cellColumn = -1;
    return value;
}

int GoogleSheetParserBase::CellInt(int row, int column) {
    return ReadCell(row, column, &GoogleSheetParserBase::ParseInt);
}

float GoogleSheetParserBase::CellFloat(int row, int column) {
    return ReadCell(row, column, &GoogleSheetParserBase::ParseFloat);
}

float GoogleSheetParserBase::CellTime(int row, int column) {
    return ReadCell(row, column, &GoogleSheetParserBase::ParseTime);
}

int GoogleSheetParserBase::ParseInt(std::string_view s) {
    if (const std::optional<std::int32_t> value = ReadSheetInt(s)) return *value;
    Report(s, "Can't parse int on the " + Name() + ", wrong text : " + std::string(s));
    return 0;
}

float GoogleSheetParserBase::ParseFloat(std::string_view s) {
    if (const std::optional<float> value = ReadSheetFloat(s)) return *value;
    Report(s, "Can't pars float on the " + Name() + ", wrong text : " + std::string(s));
    return 0.0f;
}

float GoogleSheetParserBase::ParseTime(std::string_view s) {
    const std::vector<std::string> parts = Split(s, space);
    constexpr char letters[3] = {'h', 'm', 's'};
    constexpr std::int64_t unitSeconds[3] = {3600, 60, 1};
    std::int64_t seconds = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string part = i < parts.size() ? parts[i] : std::string();
        const std::size_t letter = part.find(letters[i]);
        if (letter == std::string::npos) {
            Report(part, "Can't parse int on the " + Name() + ", wrong text : " + part);
            continue;
        }
        seconds += std::int64_t{ParseInt(std::string_view(part).substr(0, letter))} * unitSeconds[i];
    }
    return static_cast<float>(seconds);
}

void GoogleSheetParserBase::Report(std::string_view text, std::string message) {
    ++problemCount;
    if (problemCount <= problemsLoggedOneByOne) Engine::Log::Error(message, &GetObject());
    if (problems.size() < storedProblemLimit) {
        problems.push_back({cellRow, cellColumn, std::string(text), std::move(message)});
    }
}

void GoogleSheetParserBase::ReportProblem(std::string message) { Report({}, std::move(message)); }

void GoogleSheetParserBase::MarkDone() {
    if (!isDone && problemCount > problemsLoggedOneByOne) {
        Engine::Log::Error("... and " + std::to_string(problemCount - problemsLoggedOneByOne) +
                               " more problems like these on the page of " + ParserName() + " (" +
                               std::to_string(problemCount) + " in all)",
                           &GetObject());
    }
    isDone = true;
}
