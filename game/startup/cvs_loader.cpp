#include "game/startup/cvs_loader.h"

#include <memory>
#include <optional>
#include <span>

#include "engine/io/file_system.h"
#include "engine/log/log.h"
#include "engine/net/web_requests.h"
#include "engine/scene/scene.h"
#include "engine/time/wait.h"
#include "engine/io/read_file.h"
#include "game/startup/sheet_text.h"

namespace {

// Ids go into file names; anything but letters, digits, '-' and '_' is replaced so that an id
// can never name a file outside the page folders.
std::string FileSafe(const std::string& id) {
    std::string safe = id.empty() ? std::string("0") : id;
    for (char& c : safe) {
        const bool plain = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' ||
                           c == '_';
        if (!plain) c = '_';
    }
    return safe;
}

bool Retryable(Engine::WebResult result, long status) {
    if (result == Engine::WebResult::ConnectionError || result == Engine::WebResult::DataProcessingError) return true;
    return result == Engine::WebResult::ProtocolError && status >= 500;
}

}  // namespace

std::string CVSLoader::BuildAddress(const std::string& sheetId, const std::string& pageId) const {
    std::string path = exportPath;
    path.replace(path.find('*'), 1, sheetId);
    std::string url = settings.baseAddress + path;
    if (!pageId.empty()) url += "&gid=" + pageId;
    return url;
}

std::filesystem::path CVSLoader::CachePath(const std::string& sheetId, const std::string& pageId) const {
    return settings.cacheFolder / (FileSafe(sheetId) + "_" + FileSafe(pageId) + ".csv");
}

std::filesystem::path CVSLoader::ShippedPath(const std::string& sheetId, const std::string& pageId) const {
    return settings.shippedFolder / FileSafe(sheetId) / (FileSafe(pageId) + ".csv");
}

void CVSLoader::DownloadTable(const std::string& sheetId, const std::string& pageId, PageCallback onSheetLoaded,
                              const std::string& label) {
    if (sheetId.empty()) return;
    StartRoutine(DownloadRawCvsTable(sheetId, pageId, BuildAddress(sheetId, pageId), std::move(onSheetLoaded),
                                     label.empty() ? sheetId + "/" + FileSafe(pageId) : label));
}

Engine::Routine CVSLoader::DownloadRawCvsTable(std::string sheetId, std::string pageId, std::string actualUrl,
                                               PageCallback callback, std::string label) {
    Engine::IWebRequests* web = GetScene().GetServices().web;
    if (!settings.baseAddress.empty() && web == nullptr) {
        Engine::Log::Error("No web request service; " + label + " is read from its fallbacks", &GetObject());
    }
    const bool download = !settings.baseAddress.empty() && web != nullptr;
    const int attempts = download ? 1 + std::max(0, settings.retries) : 0;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        if (attempt > 0) {
            Notice(label + ": retrying (" + std::to_string(attempt + 1) + " of " + std::to_string(attempts) + ")");
            co_await Engine::WaitForSecondsRealtime{settings.retryDelaySeconds};
        }
        std::shared_ptr<Engine::WebRequest> request = web->Get(actualUrl);
        const double started = Time().realtimeSinceStartup;
        bool timedOut = false;
        while (!request->IsDone()) {
            if (Time().realtimeSinceStartup - started > settings.totalTimeoutSeconds) {
                timedOut = true;
                break;
            }
            co_await Engine::WaitForFrame{};
        }
        if (timedOut) {
            request.reset();  // dropping the request cancels its transfer
            Engine::Log::Error("Page " + label + " timed out after " + std::to_string(settings.totalTimeoutSeconds) +
                                   " s: " + actualUrl,
                               &GetObject());
            continue;
        }
        if (request->Result() == Engine::WebResult::Success) {
            if (LooksLikeHtml(request->Text())) {
                Engine::Log::Error("Page " + label + " is an HTML document, not CSV: " + actualUrl, &GetObject());
                break;
            }
            SheetPage page{WithoutByteOrderMark(request->Text()), PageSource::Download};
            StoreInCache(sheetId, pageId, page.text);
            callback(page);
            co_return;
        }
        Engine::Log::Error(request->Error(), &GetObject());
        if (!Retryable(request->Result(), request->ResponseCode())) break;
    }

    SheetPage page = ReadFallback(sheetId, pageId);
    if (page.from == PageSource::Cache) {
        Notice(label + ": using the last downloaded copy");
    } else if (page.from == PageSource::Shipped && download) {
        Notice(label + ": using the shipped copy");
    } else if (page.from == PageSource::None) {
        Engine::Log::Error("No copy of page " + label + " could be read; its values stay as they are",
                           &GetObject());
        Notice(label + ": not available");
    }
    callback(page);
}

SheetPage CVSLoader::ReadFallback(const std::string& sheetId, const std::string& pageId) const {
    if (Engine::IFileSystem* files = GetScene().GetServices().files) {
        if (std::optional<std::string> cached = files->ReadText(CachePath(sheetId, pageId))) {
            if (!LooksLikeHtml(*cached)) return {WithoutByteOrderMark(std::move(*cached)), PageSource::Cache};
        }
    }
    if (!settings.shippedFolder.empty()) {
        if (std::optional<std::string> shipped = Engine::ReadWholeFile(ShippedPath(sheetId, pageId))) {
            return {WithoutByteOrderMark(std::move(*shipped)), PageSource::Shipped};
        }
    }
    return {};
}

void CVSLoader::StoreInCache(const std::string& sheetId, const std::string& pageId, const std::string& text) {
    Engine::IFileSystem* files = GetScene().GetServices().files;
    if (files == nullptr) return;
    const std::filesystem::path path = CachePath(sheetId, pageId);
    if (path.has_parent_path()) files->CreateDirectories(path.parent_path());
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    files->AtomicReplace(path, std::span<const std::uint8_t>(bytes, text.size()));
}

void CVSLoader::Notice(const std::string& text) {
    Engine::Log::Warning(text, &GetObject());
    OnPageNotice.Invoke(text);
}
