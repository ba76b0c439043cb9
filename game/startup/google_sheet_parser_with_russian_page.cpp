#include "game/startup/google_sheet_parser_with_russian_page.h"

#include "engine/device/device.h"
#include "engine/scene/scene.h"

void GoogleSheetParserWithRussianPage::DownloadRawData(CVSLoader& loader) {
    const Engine::IDevice* device = GetScene().GetServices().device;
    // A Russian pair left out of the settings falls back to the base page: texts in the other
    // language beat a page that never comes.
    if (device == nullptr || device->SystemLanguage() != Engine::SystemLanguage::Russian || _sheetId_RUS.empty()) {
        GoogleSheetParserBase::DownloadRawData(loader);
        return;
    }
    // The base download with the Russian pair; the base ids are put back at once so that the
    // settings stay as configured.
    std::string sheetId = std::exchange(_sheetId, _sheetId_RUS);
    std::string pageId = std::exchange(_pageId, _pageId_RUS);
    GoogleSheetParserBase::DownloadRawData(loader);
    _sheetId = std::move(sheetId);
    _pageId = std::move(pageId);
}

void GoogleSheetParserWithRussianPage::ApplyPageIds(const SheetPageIds& ids) {
    GoogleSheetParserBase::ApplyPageIds(ids);
    SetRussianPageIds(ids.sheetIdRus, ids.pageIdRus);
}

void GoogleSheetParserWithRussianPage::SetRussianPageIds(std::string sheetId, std::string pageId) {
    _sheetId_RUS = std::move(sheetId);
    _pageId_RUS = std::move(pageId);
}
