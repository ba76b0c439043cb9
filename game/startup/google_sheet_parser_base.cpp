/*
 * Splits one sheet page into rows and cells for a derived parser and collects what was wrong on
 * it. DownloadRawData asks the loader for the page, ReceivePage stores it, and ProcessPage splits
 * it and catches what the parsing throws. Rows and cells are views into rawData, so they hold only
 * until the next page is received. The typed cell readers count unreadable text as 0 and report it
 * under the cell noted in `reading`; MarkDone then sums up the problems that were not logged one
 * by one.
 */
#include "game/startup/google_sheet_parser_base.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>

#include "engine/log/log.h"
#include "game/startup/cvs_loader.h"
#include "game/startup/sheet_cells.h"
#include "game/startup/sheet_numbers.h"

namespace {

// The `index`th part of `text` split at every `separator`, or nothing past the last part.
std::optional<std::string_view> Part(std::string_view text, char separator, std::size_t index) {
    // Skips `index` separators, then takes the text up to the next one or the end. For "1h 30m 0s"
    // split at spaces, index 1 starts at 3, ends at 6 and gives "30m"; index 3 gives nothing.
    std::size_t start = 0;
    for (std::size_t i = 0; i < index; ++i) {
        const std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) return std::nullopt;
        start = end + 1;
    }
    const std::size_t end = text.find(separator, start);
    return text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

}  // namespace

void GoogleSheetParserBase::DownloadRawData(CVSLoader& loader) {
    // Both flags drop before the request, so the state of an earlier page is not taken for this
    // one's.
    isReadyToParse = false;
    isDone = false;
    if (_sheetId.empty()) {
        Engine::Log::Error(std::string(ParserName()) + " has no sheet id; it keeps its values", &GetObject());
        // DownloadTable does nothing for an empty sheet id and would not call back. Handing over
        // an empty page instead makes the parser ready, and ProcessPage then reports it and
        // finishes.
        ReceivePage({});
        return;
    }
    // The callback holds a bare `this`, so the parser has to outlive the download.
    loader.DownloadTable(_sheetId, _pageId, [this](const SheetPage& page) { ReceivePage(page); }, ParserName());
}

void GoogleSheetParserBase::ReceivePage(const SheetPage& page) {
    source = page.from;
    // Kept apart from _sheetId and _pageId, which SetPageIds may change once the page has been
    // asked for.
    receivedSheetId = page.sheetId;
    receivedPageId = page.pageId;
    isDone = false;
    ReceiveRawData(page.text);
}

void GoogleSheetParserBase::ReceiveRawData(std::string data) {
    // The views of the previous page go with it.
    rows.clear();
    cells.clear();
    rowCells.clear();
    rawData = std::move(data);
    // Set for an empty text as well: ready means that an answer came, not that it has rows.
    isReadyToParse = true;
}

// With a comma as separator and "\n" as line end, "a,b\nc" gives the rows "a,b" and "c", the cells
// a, b, c and rowCells 0, 2, 3. A page that ends in a line end gets one more row, holding a single
// empty cell.
void GoogleSheetParserBase::SplitPage() {
    rows.clear();
    cells.clear();
    rowCells.clear();
    const char lineEnd = GetPlatformSpecificLineEnd();
    const char* const end = rawData.data() + rawData.size();
    const char* rowStart = rawData.data();
    const char* cellStart = rowStart;
    // The leading 0 gives rowCells one entry more than rows, so row r owns the cells from
    // rowCells[r] up to rowCells[r + 1].
    rowCells.push_back(0);
    // One pass over the page; the end of the page ends the last row as a line end would.
    for (const char* at = rowStart;; ++at) {
        const bool pageEnd = at == end;
        if (!pageEnd && *at != lineEnd) {
            if (*at == cellSeporator) {
                cells.emplace_back(cellStart, static_cast<std::size_t>(at - cellStart));
                cellStart = at + 1;
            }
            continue;
        }
        cells.emplace_back(cellStart, static_cast<std::size_t>(at - cellStart));
        rows.emplace_back(rowStart, static_cast<std::size_t>(at - rowStart));
        rowCells.push_back(cells.size());
        // Tested before `at` moves on, since nothing past the end of the text may be read.
        if (pageEnd) return;
        rowStart = cellStart = at + 1;
    }
}

// Problems are cleared here, at the start of each parse, so the counts and the logging limit apply
// to one page.
void GoogleSheetParserBase::ProcessData() {
    problems.clear();
    problemCount = 0;
    SplitPage();
    if (_debug) {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            Engine::Log::Info("row_" + std::to_string(i) + ":" + std::string(rows[i]), &GetObject());
        }
    }
}

void GoogleSheetParserBase::ProcessPage() {
    if (rawData.empty()) {
        problems.clear();
        problemCount = 0;
        rows.clear();
        cells.clear();
        rowCells.clear();
        // Row and column -1 stand for the page as a whole rather than a cell.
        ReportProblem(-1, -1, "an empty or missing page", "the page's rows",
                      "The page of the " + Name() + " is empty or missing; its records keep their values");
        // An empty page still counts as done, or whoever waits for this parser would wait forever.
        isDone = true;
        return;
    }
    try {
        // An exception ends this page only and is listed as a problem; records written before it
        // are not rolled back here. Without an exception, isDone is left for MarkDone to set.
        ProcessData();
    } catch (const std::exception& error) {
        ReportProblem(-1, -1, "a page that stopped the parser", "a page it can read",
                      std::string("Parsing failed on the ") + Name() + ": " + error.what());
        MarkDone();
    } catch (...) {
        ReportProblem(-1, -1, "a page that stopped the parser", "a page it can read", "Parsing failed on the " + Name());
        MarkDone();
    }
}

void GoogleSheetParserBase::ApplyPageIds(const SheetPageIds& ids) { SetPageIds(ids.sheetId, ids.pageId); }

void GoogleSheetParserBase::SetPageIds(std::string sheetId, std::string pageId) {
    _sheetId = std::move(sheetId);
    _pageId = std::move(pageId);
}

std::string_view GoogleSheetParserBase::RowView(int index) const {
    // An index outside the page gives an empty view, so callers may ask for rows that are not
    // there.
    if (index < 0 || index >= RowCount()) return {};
    return rows[static_cast<std::size_t>(index)];
}

std::span<const std::string_view> GoogleSheetParserBase::CellViews(int row) const {
    // The second bound holds the cells' table to the rows even if a derived parser changed them.
    if (row < 0 || row >= RowCount() || static_cast<std::size_t>(row) + 1 >= rowCells.size()) return {};
    const std::size_t first = rowCells[static_cast<std::size_t>(row)];
    // With rowCells 0, 2, 3, row 1 starts at cell 2 and has 3 - 2 = 1 cell.
    return std::span<const std::string_view>(cells).subspan(first, rowCells[static_cast<std::size_t>(row) + 1] - first);
}

// Copies the cells into strings of their own, which stay valid after the page's text is replaced.
std::vector<std::string> GoogleSheetParserBase::Cells(int row) const {
    const std::span<const std::string_view> views = CellViews(row);
    return {views.begin(), views.end()};
}

std::string_view GoogleSheetParserBase::CellView(int row, int column) const {
    const std::span<const std::string_view> views = CellViews(row);
    if (column < 0 || static_cast<std::size_t>(column) >= views.size()) return {};
    return views[static_cast<std::size_t>(column)];
}

// A row of separators and white space, such as ",, ,", is blank, and a '\r' left before the line
// end does not change that. A row outside the page counts as blank too.
bool GoogleSheetParserBase::IsBlankRow(int row) const {
    for (const char c : RowView(row)) {
        if (c != cellSeporator && c != '\r' && c != ' ' && c != '\t') return false;
    }
    return true;
}

std::string GoogleSheetParserBase::DescribeCell(int row, int column) const {
    // The order of the tests matters: a missing row would also pass as blank, and a blank one
    // could pass as short. Column 5 in a filled row of 3 cells gives "a short row of 3 cells".
    if (row < 0 || row >= RowCount()) return "no row (the page has " + std::to_string(RowCount()) + " rows)";
    if (IsBlankRow(row)) return "an empty row";
    const int count = CellCount(row);
    if (column < 0 || column >= count) {
        return "a short row of " + std::to_string(count) + (count == 1 ? " cell" : " cells");
    }
    const std::string_view text = WithoutLineEnd(CellView(row, column));
    return text.empty() ? std::string("an empty cell") : '"' + std::string(text) + '"';
}

template <typename Value>
Value GoogleSheetParserBase::ReadCell(int row, int column, Value (GoogleSheetParserBase::*parse)(std::string_view),
                                      const char* expected) {
    // The reader reports through Report, which lists the problem under this cell.
    reading = CellRead{row, column, expected};
    const Value value = (this->*parse)(CellView(row, column));
    // Reset so that a later direct call of ParseInt, ParseFloat or ParseTime is not reported under
    // this cell.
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
    // Text that can't be read has already been reported by CellInt and arrives as 0, so it passes
    // here without a second problem. A cell of -5 is reported and read as 0.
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
    // Only reports; skipping the write is up to the caller. For a length of 10 the expected range
    // reads 0 to 9; the signed cast makes a length of 0 read -1 instead of a huge unsigned number.
    ReportProblem(row, column, "level " + std::to_string(level),
                  "a level from 0 to " + std::to_string(static_cast<long long>(length) - 1),
                  "Level " + std::to_string(level) + " is past the " + std::to_string(length) + " levels of " + what +
                      " on the " + Name() + "; not written");
}

void GoogleSheetParserBase::ReportProblem(int row, int column, std::string found, std::string expected,
                                          std::string logLine) {
    // Logging goes first for two reasons: ListProblem raises the count that LogProblem tests, and
    // the line is moved away in the next statement.
    LogProblem(logLine);
    ListProblem({row, column, Cell(row, column), std::move(logLine), std::move(found), std::move(expected)});
}

void GoogleSheetParserBase::CheckRowLabel(int row, const char* kind) {
    const std::string label(WithoutLineEnd(CellView(row, 0)));
    // An empty label is accepted. A wrong one is reported but stops nothing, as the row is read by
    // its position.
    if (label.empty() || label == kind) return;
    ReportProblem(row, 0, '"' + label + '"', std::string("the ") + kind + "'s row",
                  "Row " + std::to_string(row) + " of the " + Name() + " is labelled " + label + ", expected " + kind +
                      "; it is read as the " + kind + "'s");
}

void GoogleSheetParserBase::LogProblem(const std::string& line) {
    if (problemCount < problemsLoggedOneByOne) Engine::Log::Error(line, &GetObject());
}

void GoogleSheetParserBase::ListProblem(SheetProblem problem) {
    ++problemCount;
    // The list stops growing at its limit while problemCount goes on, so the total in the summary
    // stays right.
    if (problems.size() < storedProblemLimit) problems.push_back(std::move(problem));
}

void GoogleSheetParserBase::MarkDone() {
    // The isDone test keeps the summary to once per page. With a limit of 5 and 12 problems it
    // speaks of 7 more, 12 in all.
    if (!isDone && problemCount > problemsLoggedOneByOne) {
        Engine::Log::Error("... and " + std::to_string(problemCount - problemsLoggedOneByOne) +
                               " more problems like these on the page of the " + Name() + " (" +
                               std::to_string(problemCount) + " in all)",
                           &GetObject());
    }
    isDone = true;
}

int GoogleSheetParserBase::ParseInt(std::string_view s) {
    if (const std::optional<std::int32_t> value = ReadSheetInt(s)) return *value;
    Report(s, "Can't parse int on the " + Name() + ", wrong text : " + std::string(s));
    // The caller can't tell this 0 from a 0 in the sheet; only the problem list shows the
    // difference.
    return 0;
}

float GoogleSheetParserBase::ParseFloat(std::string_view s) {
    if (const std::optional<float> value = ReadSheetFloat(s)) return *value;
    Report(s, "Can't pars float on the " + Name() + ", wrong text : " + std::string(s));
    return 0.0f;
}

// Expects hours, minutes and seconds in that order, split by spaces: "1h 30m 0s" gives 3600 + 1800
// + 0 = 5400. A part that is missing or lacks its letter is reported and adds nothing, so "30m"
// alone gives 0.
float GoogleSheetParserBase::ParseTime(std::string_view s) {
    constexpr char letters[3] = {'h', 'm', 's'};
    constexpr std::int64_t unitSeconds[3] = {3600, 60, 1};
    std::int64_t seconds = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string_view part = Part(s, space, i).value_or(std::string_view());
        const std::size_t letter = part.find(letters[i]);
        if (letter == std::string_view::npos) {
            Report(part, "Can't parse int on the " + Name() + ", wrong text : " + std::string(part));
            continue;
        }
        // Summed in 64 bits, because a large hour count times 3600 would overflow an int.
        seconds += std::int64_t{ParseInt(part.substr(0, letter))} * unitSeconds[i];
    }
    return static_cast<float>(seconds);
}

void GoogleSheetParserBase::Report(std::string_view text, std::string message) {
    LogProblem(message);
    // A duration cell can fail in each of its parts; the designer needs it listed once.
    const bool sameCell = reading.row >= 0 && !problems.empty() && problems.back().row == reading.row &&
                          problems.back().column == reading.column;
    // Further failures in the same cell have been logged above but are neither listed nor counted.
    if (sameCell) return;
    // Outside a cell read there is no position to describe, so the text itself is quoted as what
    // was found.
    const bool inCell = reading.row >= 0 || reading.column >= 0;
    ListProblem({reading.row, reading.column, std::string(text), std::move(message),
                 inCell ? DescribeCell(reading.row, reading.column) : '"' + std::string(text) + '"',
                 inCell ? reading.expected : "a number"});
}
