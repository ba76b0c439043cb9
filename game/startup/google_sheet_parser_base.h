#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "game/startup/page_source.h"
#include "game/startup/sheet_problem.h"
#include "game/startup/sheet_settings.h"

class CVSLoader;

// Base of every sheet parser: fetches its page, splits it into rows and cells, reads numbers and
// durations, and carries the readiness flags that the balance parser waits on. A derived parser
// only overrides ProcessData: it calls the base first, reads `rows` through the bounded cell
// accessors, writes its records and calls MarkDone() as its last step.
//
// CSV conventions: rows split at every line feed, nothing trimmed (a carriage return stays at the
// end of its row's last cell); cells split at every ",", no quoting, no trimming.
//
// The page is split once, into views of `rawData`: every row and every cell is a std::string_view
// into it, found by index, and nothing is copied until a parser asks for a std::string. The views
// hold until the next page arrives.
class GoogleSheetParserBase : public Engine::Component {
public:
    static constexpr char cellSeporator = ',';
    static constexpr char space = ' ';
    // A broken page can have a problem in every row: the first few are logged one by one, the
    // rest are counted into one line, and only so many are listed for the balance dump.
    static constexpr std::size_t problemsLoggedOneByOne = 10;
    static constexpr std::size_t storedProblemLimit = 1000;

    // Called by the balance parser. Resets both flags and asks the loader for the page; the page
    // arrives through ReceiveRawData, on this or a later frame. Without a sheet id there is nothing
    // to ask for: that is logged, and an empty page (PageSource::None) arrives at once, so the
    // parser keeps its records' values and startup never waits on it.
    virtual void DownloadRawData(CVSLoader& loader);
    // Stores the page text and marks the parser ready to parse.
    virtual void ReceiveRawData(std::string data);
    // Takes a page from the loader (or a fallback in place of a refused download): remembers where
    // it came from and for which ids, marks the parser not done, and passes the text on to
    // ReceiveRawData.
    void ReceivePage(const SheetPage& page);
    // Splits `rawData` into `rows` and their cells; with `_debug` logs every row. Overrides call
    // this first.
    virtual void ProcessData();
    virtual char GetPlatformSpecificLineEnd() const { return '\n'; }
    // ProcessData behind a guard: an exception from a parser is logged and the parser counts as
    // done, so startup goes on. An empty page (none could be read) is not processed at all: the
    // records keep the values they hold, and the page is listed as missing.
    void ProcessPage();

    // The ids of this parser's page; the parser with a Russian page also takes the second pair.
    virtual void ApplyPageIds(const SheetPageIds& ids);
    void SetPageIds(std::string sheetId, std::string pageId);
    const std::string& SheetId() const { return _sheetId; }
    const std::string& PageId() const { return _pageId; }
    void SetDebug(bool value) { _debug = value; }

    bool IsReadyToParse() const { return isReadyToParse; }
    bool IsDone() const { return isDone; }

    // For the balance dump and the loading screen: where the last page came from, and every
    // cell of it that did not read.
    PageSource Source() const { return source; }
    // The last page as received: text, source and ids.
    SheetPage ReceivedPage() const { return {rawData, source, receivedSheetId, receivedPageId}; }
    // The first `storedProblemLimit` problems of the last page, and how many there were in all:
    // a downloaded page with any is not kept (see BalanceParser).
    const std::vector<SheetProblem>& Problems() const { return problems; }
    std::size_t ProblemCount() const { return problemCount; }
    // A copy of the rows as text; parsing reads the views instead.
    std::vector<std::string> Rows() const { return {rows.begin(), rows.end()}; }
    std::span<const std::string_view> RowViews() const { return rows; }
    // The parser's class name, as the settings file and the balance dump name it.
    virtual const char* ParserName() const = 0;

    // Reading, each logging "Can't parse int on the <object>, wrong text : <s>" (or the float
    // form) and giving 0 on failure. No exception leaves them.
    int ParseInt(std::string_view s);
    float ParseFloat(std::string_view s);
    // "2h 5m 30s" → 7530: three space-separated parts cut before their first "h", "m" and "s",
    // each read by ParseInt; a missing part or letter counts 0 with the ParseInt message. Extra
    // parts are ignored. Computed in 64 bits, returned as a float.
    float ParseTime(std::string_view s);

protected:
    // Bounded access: a missing row or cell reads as the empty text. The *View forms cost nothing
    // and stay valid while the page does; the others copy.
    std::string_view RowView(int index) const;
    std::string Row(int index) const { return std::string(RowView(index)); }
    int RowCount() const { return static_cast<int>(rows.size()); }
    std::span<const std::string_view> CellViews(int row) const;
    int CellCount(int row) const { return static_cast<int>(CellViews(row).size()); }
    std::vector<std::string> Cells(int row) const;
    std::string_view CellView(int row, int column) const;
    std::string Cell(int row, int column) const { return std::string(CellView(row, column)); }
    // Whether the row holds no text at all: a trailing line feed, or an empty spreadsheet row,
    // which exports as commas only.
    bool IsBlankRow(int row) const;
    // Cell reads that name the cell in the problem list; a cell past a short row or a row past
    // the page reads as the empty text and is listed as such.
    int CellInt(int row, int column);
    float CellFloat(int row, int column);
    float CellTime(int row, int column);
    // A price, reward or count: a negative value would give resources when it is paid, so it is
    // refused with a log line and reads 0.
    int CellAmount(int row, int column);

    // Lists a key that names no record (logged with its page and row); `logLine` replaces the
    // default line where the design fixes its text.
    void ReportUnknownKey(int row, int column, const std::string& key, std::string logLine = {});
    // Lists any other problem of a cell, with the log line written for it.
    void ReportProblem(int row, int column, std::string found, std::string expected, std::string logLine);
    // Pages whose rows are labelled by kind in cell 0: a label that names another kind tells that
    // rows were moved, and is listed; the rows are still read by their place, as the game always has.
    void CheckRowLabel(int row, const char* kind);

    // Writes entry `level` of a level table only inside the table; a level past it is logged and
    // listed, and the table keeps its length.
    template <typename Value>
    bool WriteLevel(std::vector<Value>& table, int level, Value value, int row, int column, const std::string& what) {
        if (level >= 0 && static_cast<std::size_t>(level) < table.size()) {
            table[static_cast<std::size_t>(level)] = value;
            return true;
        }
        ReportLevelOutside(table.size(), level, row, column, what);
        return false;
    }

    // Every parser's last step: marks it done and, when the page had more problems than were
    // logged one by one, says how many more in one line.
    void MarkDone();

    std::string _sheetId;
    std::string _pageId;
    bool _debug = false;
    // The page; `rows` and the cells view it, so it changes only with the next page.
    std::string rawData;
    std::vector<std::string_view> rows;

private:
    // The cell being read, so that a reader's message is listed under it.
    struct CellRead {
        int row = -1;
        int column = -1;
        const char* expected = "";
    };

    template <typename Value>
    Value ReadCell(int row, int column, Value (GoogleSheetParserBase::*parse)(std::string_view), const char* expected);
    void Report(std::string_view text, std::string message);
    // Every problem goes through these: counted, logged while few, listed up to the limit.
    void LogProblem(const std::string& line);
    void ListProblem(SheetProblem problem);
    void ReportLevelOutside(std::size_t length, int level, int row, int column, const std::string& what);
    std::string DescribeCell(int row, int column) const;
    void SplitPage();

    bool isReadyToParse = false;
    bool isDone = false;
    PageSource source = PageSource::None;
    std::vector<SheetProblem> problems;
    std::size_t problemCount = 0;
    std::string receivedSheetId;
    std::string receivedPageId;
    CellRead reading;
    // Every row's cells, one row after another; row r's cells start at rowCells[r].
    std::vector<std::string_view> cells;
    std::vector<std::size_t> rowCells;
};
