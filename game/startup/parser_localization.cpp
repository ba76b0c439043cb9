/*
 * Builds a table of texts in two languages from the page and hands it to the localization manager.
 * ProcessData keeps the raw page and the finished table, so a repeated page skips the building and
 * hands over a copy of the stored table.
 */
#include "game/startup/parser_localization.h"

#include "engine/log/log.h"
#include "game/startup/sheet_cells.h"
#include "game/startup/text_case.h"

namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search resumes behind the inserted text, so a replacement that contains the marker can't
    // loop forever. The marker must not be empty.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace

std::string Parser_Localization::PrepareText(std::string_view cell) {
    std::string text = ToUpperText(cell);
    // The markers are replaced after the upper-casing, so "<nr>" in the page works as well.
    ReplaceAll(text, "<NR>", "\n");
    ReplaceAll(text, "<COMMA>", ",");
    return text;
}

void Parser_Localization::ProcessData() {
    GoogleSheetParserBase::ProcessData();
    // The count keeps an empty first page from matching the still empty builtFrom and passing for
    // a repeat.
    if (tablesBuilt > 0 && rawData == builtFrom) {
        // The same page again: its texts, and its warnings, were had already. The table is still
        // handed over, so the language is chosen again just as a fresh parse would.
        if (localization != nullptr) {
            localization->SetParsedLocalization(builtTable);
        } else {
            Engine::Log::Error("Parser_Localization has no LocalizationManager", &GetObject());
        }
        MarkDone();
        return;
    }
    LocalizationTable result;
    for (int row = 1; row < RowCount(); ++row) {
        const std::string_view key = CellView(row, 0);
        // A carriage-return line end is no part of the English text.
        const std::string_view last = WithoutLineEnd(CellView(row, 2));
        std::string russian = PrepareText(CellView(row, 1));
        std::string english = PrepareText(last);
        if (key.empty() || russian.empty() || english.empty()) continue;
        // An existing entry is left untouched here, which is how the first row of a repeated key
        // wins.
        const auto [entry, added] = result.try_emplace(std::string(key));
        if (!added) {
            Engine::Log::Warning("Localization key " + std::string(key) + " appears again in row " +
                                     std::to_string(row) + "; the first row is kept",
                                 &GetObject());
            continue;
        }
        entry->second = {std::move(russian), std::move(english)};
    }
    builtFrom = rawData;
    // The table is copied before the hand-over below moves it away; in the other order the stored
    // copy could be left empty.
    builtTable = result;
    ++tablesBuilt;
    if (localization != nullptr) {
        localization->SetParsedLocalization(std::move(result));
    } else {
        Engine::Log::Error("Parser_Localization has no LocalizationManager", &GetObject());
    }
    MarkDone();
}
