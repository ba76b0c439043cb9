#include "game/startup/google_sheet_parser_base.h"

#include <cstddef>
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
    loader.DownloadTable(_sheetId, _pageId, [this](const SheetPage& page) { ReceivePage(page); }, ParserName());
}

void GoogleSheetParserBase::ReceivePage(const SheetPage& page) {
    source = page.from;
    ReceiveRawData(page.text);
}

void GoogleSheetParserBase::ReceiveRawData(std::string data) {
    rawData = std::move(data);
    isReadyToParse = true;
}

void GoogleSheetParserBase::ProcessData() {
    problems.clear();
    rows = Split(rawData, GetPlatformSpecificLineEnd());
    if (_debug) {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            Engine::Log::Info("row_" + std::to_string(i) + ":" + rows[i], &GetObject());
        }
    }
}

void GoogleSheetParserBase::ProcessPage() {
    if (rawData.empty()) {
        problems.clear();
        rows.clear();
        ReportProblem(-1, -1, "an empty or missing page", "the page's rows",
                      "The page of the " + Name() + " is empty or missing; its records keep their values");
        isDone = true;
        return;
    }
    try {
        ProcessData();
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("Parsing failed on the ") + Name() + ": " + error.what(), &GetObject());
        isDone = true;
    } catch (...) {
        Engine::Log::Error("Parsing failed on the " + Name(), &GetObject());
        isDone = true;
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

bool GoogleSheetParserBase::IsBlankRow(int row) const {
    for (const char c : Row(row)) {
        if (c != cellSeporator && c != '\r' && c != ' ' && c != '\t') return false;
    }
    return true;
}

std::string GoogleSheetParserBase::DescribeCell(int row, int column) const {
    if (row < 0 || row >= RowCount()) return "no row (the page has " + std::to_string(RowCount()) + " rows)";
    if (IsBlankRow(row)) return "an empty row";
    const std::size_t cells = Cells(row).size();
    if (column < 0 || static_cast<std::size_t>(column) >= cells) {
        return "a short row of " + std::to_string(cells) + (cells == 1 ? " cell" : " cells");
    }
    std::string text = Cell(row, column);
    if (!text.empty() && text.back() == '\r') text.pop_back();
    return text.empty() ? std::string("an empty cell") : '"' + text + '"';
}

template <typename Value>
Value GoogleSheetParserBase::ReadCell(int row, int column, Value (GoogleSheetParserBase::*parse)(std::string_view),
                                      const char* expected) {
    // The reader reports through Report, which lists the problem under this cell.
    reading = CellRead{row, column, expected};
    const Value value = (this->*parse)(Cell(row, column));
    reading = CellRead{};
    return value;
}

int GoogleSheetParserBase::CellInt(int row, int column) {
    return ReadCell(row, column, &GoogleSheetParserBase::ParseInt, "a whole number");
}

float GoogleSheetParserBase::CellFloat(int row, int column) {
    return ReadCell(row, column, &GoogleSheetParserBase::ParseFloat, "a number");
}

float GoogleSheetParserBase::CellTime(int row, int column) {
    return ReadCell(row, column, &GoogleSheetParserBase::ParseTime, "a time such as 1h 30m 0s");
}

int GoogleSheetParserBase::CellAmount(int row, int column) {
    const int value = CellInt(row, column);
    if (value >= 0) return value;
    ReportProblem(row, column, DescribeCell(row, column), "a number of 0 or more",
                  "Negative value refused on the " + Name() + ", row " + std::to_string(row) + ", column " +
                      std::to_string(column) + " : " + std::to_string(value));
    return 0;
}

void GoogleSheetParserBase::ReportUnknownKey(int row, int column, const std::string& key, std::string logLine) {
    if (logLine.empty()) {
        logLine = "No record with key " + key + " on the " + Name() + ", row " + std::to_string(row) + "; row skipped";
    }
    ReportProblem(row, column, DescribeCell(row, column), "a key that names a record", std::move(logLine));
}

void GoogleSheetParserBase::ReportLevelOutside(std::size_t length, int level, int row, int column,
                                               const std::string& what) {
    ReportProblem(row, column, "level " + std::to_string(level),
                  "a level from 0 to " + std::to_string(static_cast<long long>(length) - 1),
                  "Level " + std::to_string(level) + " is past the " + std::to_string(length) + " levels of " + what +
                      " on the " + Name() + "; not written");
}

void GoogleSheetParserBase::ReportProblem(int row, int column, std::string found, std::string expected,
                                          std::string logLine) {
    Engine::Log::Error(logLine, &GetObject());
    problems.push_back({row, column, Cell(row, column), std::move(logLine), std::move(found), std::move(expected)});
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
    Engine::Log::Error(message, &GetObject());
    // A duration cell can fail in each of its parts; the designer needs it listed once.
    const bool sameCell = reading.row >= 0 && !problems.empty() && problems.back().row == reading.row &&
                          problems.back().column == reading.column;
    if (sameCell) return;
    const bool inCell = reading.row >= 0 || reading.column >= 0;
    problems.push_back({reading.row, reading.column, std::string(text), std::move(message),
                        inCell ? DescribeCell(reading.row, reading.column) : '"' + std::string(text) + '"',
                        inCell ? reading.expected : "a number"});
}
