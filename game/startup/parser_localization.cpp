#include "game/startup/parser_localization.h"

#include "engine/log/log.h"
#include "game/startup/text_case.h"

namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace

std::string Parser_Localization::PrepareText(std::string_view cell) {
    std::string text = ToUpperText(cell);
    ReplaceAll(text, "<NR>", "\n");
    ReplaceAll(text, "<COMMA>", ",");
    return text;
}

void Parser_Localization::ProcessData() {
    GoogleSheetParserBase::ProcessData();
    LocalizationTable result;
    for (int row = 1; row < RowCount(); ++row) {
        const std::string key = Cell(row, 0);
        std::string last = Cell(row, 2);
        // A carriage-return line end is no part of the English text.
        if (!last.empty() && last.back() == '\r') last.pop_back();
        std::string russian = PrepareText(Cell(row, 1));
        std::string english = PrepareText(last);
        if (key.empty() || russian.empty() || english.empty()) continue;
        if (result.contains(key)) {
            Engine::Log::Warning("Localization key " + key + " appears again in row " + std::to_string(row) +
                                     "; the first row is kept",
                                 &GetObject());
            continue;
        }
        result.emplace(key, std::vector<std::string>{std::move(russian), std::move(english)});
    }
    if (localization != nullptr) {
        localization->SetParsedLocalization(std::move(result));
    } else {
        Engine::Log::Error("Parser_Localization has no LocalizationManager", &GetObject());
    }
    MarkDone();
}
