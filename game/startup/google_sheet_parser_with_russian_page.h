#pragma once

#include <string>

#include "game/startup/google_sheet_parser_base.h"

// A parser whose page has a second version for devices set to Russian. The language is read at
// the moment of the download, so a restart of the loading sequence follows a changed device.
class GoogleSheetParserWithRussianPage : public GoogleSheetParserBase {
public:
    void DownloadRawData(CVSLoader& loader) override;
    void ApplyPageIds(const SheetPageIds& ids) override;
    void SetRussianPageIds(std::string sheetId, std::string pageId);

protected:
    std::string _sheetId_RUS;
    std::string _pageId_RUS;
};
