/*
 * Fetches CSV pages over the web and falls back to a cached or shipped copy. Configure comes
 * first, then BeginDownloads, then DownloadTable for each page, which starts a separate routine
 * that tries, retries and ends by handing a page to the callback. A downloaded page is not cached
 * at that point: its user judges the contents and then calls KeepInCache, or reads a fallback and
 * reports it through Refuse. Deadlines and pauses are measured on the monotonic clock from the
 * scene's services.
 */
#include "game/startup/cvs_loader.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <span>

#include "engine/device/clock.h"
#include "engine/io/file_system.h"
#include "engine/io/read_file.h"
#include "engine/log/log.h"
#include "engine/net/web_requests.h"
#include "engine/scene/scene.h"
#include "engine/time/wait.h"
#include "game/startup/sheet_settings.h"
#include "game/startup/sheet_text.h"

namespace {

// Ids go into file names; anything but letters, digits, '-' and '_' is replaced so that an id
// can never name a file outside the page folders.
std::string FileSafe(const std::string& id) {
    // An empty id is filed as "0", so a page without an id still gets a file name.
    std::string safe = id.empty() ? std::string("0") : id;
    for (char& c : safe) {
        const bool plain = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' ||
                           c == '_';
        if (!plain) c = '_';
    }
    return safe;
}

bool Retryable(Engine::WebResult result, long status) {
    // Connection trouble and server errors may pass, so they are worth another try; a 404 would
    // most likely just come back.
    if (result == Engine::WebResult::ConnectionError || result == Engine::WebResult::DataProcessingError) return true;
    return result == Engine::WebResult::ProtocolError && status >= 500;
}

std::string Seconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", seconds);
    return text;
}

std::string Bytes(std::size_t bytes) {
    // Uses the largest unit that divides evenly: 1048576 gives "1 MB", 2048 gives "2 KB" and 1536
    // stays "1536 bytes".
    if (bytes % (1024 * 1024) == 0) return std::to_string(bytes / (1024 * 1024)) + " MB";
    if (bytes % 1024 == 0) return std::to_string(bytes / 1024) + " KB";
    return std::to_string(bytes) + " bytes";
}

const char* FallbackName(PageSource source) {
    // Whatever is not Cache is called the shipped copy here and in FallbackNotice, so callers rule
    // out None first.
    return source == PageSource::Cache ? "the last downloaded copy" : "the shipped copy";
}

PageNotice::Kind FallbackNotice(PageSource source) {
    return source == PageSource::Cache ? PageNotice::Kind::UsingCache : PageNotice::Kind::UsingShipped;
}

}  // namespace

void CVSLoader::Configure(SheetDownloadSettings value) {
    settings = std::move(value);
    if (!settings.baseAddress.empty() && !IsWebAddress(settings.baseAddress)) {
        Engine::Log::Error("The sheet address " + settings.baseAddress +
                           " is not an http or https address; pages come from their fallbacks");
        // An empty address is what turns downloading off in DownloadRawCvsTable.
        settings.baseAddress.clear();
    }
}

std::string CVSLoader::BuildAddress(const std::string& sheetId, const std::string& pageId) const {
    std::string path = exportPath;
    // The export path has to contain a '*' for the sheet id; without one, find returns npos and
    // replace throws.
    path.replace(path.find('*'), 1, sheetId);
    std::string url = settings.baseAddress + path;
    if (!pageId.empty()) url += "&gid=" + pageId;
    return url;
}

std::filesystem::path CVSLoader::CachePath(const std::string& sheetId, const std::string& pageId) const {
    // The cache is one flat folder, while shipped pages have a folder per sheet: page 7 of sheet S
    // is S_7.csv here and S/7.csv there.
    return settings.cacheFolder / (FileSafe(sheetId) + "_" + FileSafe(pageId) + ".csv");
}

std::filesystem::path CVSLoader::ShippedPath(const std::string& sheetId, const std::string& pageId) const {
    return settings.shippedFolder / FileSafe(sheetId) / (FileSafe(pageId) + ".csv");
}

std::optional<double> CVSLoader::RealNow() const {
    const Engine::IClock* clock = GetScene().GetServices().clock;
    if (clock == nullptr) return std::nullopt;
    return clock->MonotonicSeconds();
}

void CVSLoader::BeginDownloads() {
    // Cleared first, so that without a clock no deadline from an earlier run is left behind.
    sharedDeadline.reset();
    if (const std::optional<double> now = RealNow()) sharedDeadline = *now + settings.downloadDeadlineSeconds;
}

void CVSLoader::DownloadTable(const std::string& sheetId, const std::string& pageId, PageCallback onSheetLoaded,
                              const std::string& label) {
    if (sheetId.empty()) return;
    // Without a shared deadline the page gets one of its own, counted from now. The 0.0 for a
    // missing clock has no effect, because the routine then skips downloading.
    const double deadline = sharedDeadline ? *sharedDeadline : RealNow().value_or(0.0) + settings.downloadDeadlineSeconds;
    StartRoutine(DownloadRawCvsTable(sheetId, pageId, BuildAddress(sheetId, pageId), std::move(onSheetLoaded),
                                     label.empty() ? sheetId + "/" + FileSafe(pageId) : label, deadline));
}

std::string CVSLoader::WhyRefused(const std::string& body) const {
    // The size test comes first, so that the text is not scanned when the body is too large.
    if (body.size() > settings.maxPageBytes) return "larger than " + Bytes(settings.maxPageBytes);
    if (!IsValidUtf8(body)) return "not UTF-8 text (cut short or garbled)";
    if (LooksLikeHtml(body)) return "an HTML document, not CSV";
    return {};
}

// The strings are taken by value because the routine's frame has to own them after DownloadTable
// has returned.
Engine::Routine CVSLoader::DownloadRawCvsTable(std::string sheetId, std::string pageId, std::string actualUrl,
                                               PageCallback callback, std::string label, double deadline) {
    Engine::IWebRequests* web = GetScene().GetServices().web;
    // Checked once up front; the attempts below dereference RealNow() and run only when this is
    // true.
    const bool hasClock = RealNow().has_value();
    if (!settings.baseAddress.empty() && (web == nullptr || !hasClock)) {
        Engine::Log::Error(std::string(web == nullptr ? "No web request service" : "No clock service") + "; " + label +
                               " is read from its fallbacks",
                           &GetObject());
    }
    const bool download = !settings.baseAddress.empty() && web != nullptr && hasClock;
    // Two retries make three attempts, and a negative setting counts as none. With 0 attempts the
    // loop is skipped and the fallback is read directly.
    const int attempts = download ? 1 + std::max(0, settings.retries) : 0;
    std::string cause;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        if (attempt > 0) {
            const double resume = *RealNow() + settings.retryDelaySeconds;
            // A pause that would end at or after the deadline leaves no time for an attempt, so
            // the fallback is taken at once, with the last failure as its cause.
            if (resume >= deadline) break;
            Notice(label, PageNotice::Kind::Retrying,
                   label + ": retrying (" + std::to_string(attempt + 1) + " of " + std::to_string(attempts) + ")");
            const Engine::WaitUntil pause{[this, resume] { return *RealNow() >= resume; }};
            co_await pause;
        }
        std::shared_ptr<Engine::WebRequest> request = web->Get(actualUrl);
        // The attempt ends at its own timeout or at the deadline, whichever is nearer: started at
        // 25 with a timeout of 10 and a deadline of 30, it ends at 30.
        const double attemptEnd = std::min(*RealNow() + settings.totalTimeoutSeconds, deadline);
        bool timedOut = false;
        while (!request->IsDone()) {
            if (*RealNow() >= attemptEnd) {
                timedOut = true;
                break;
            }
            co_await Engine::WaitForFrame{};
        }
        if (timedOut) {
            request.reset();  // dropping the request cancels its transfer
            // std::min returns the deadline's own value when that is nearer, so the comparison is
            // exact. Past the deadline the loop ends; a plain timeout goes on to the next attempt.
            const bool pastDeadline = attemptEnd >= deadline;
            cause = pastDeadline ? "no page within the " + Seconds(settings.downloadDeadlineSeconds) + " s of the start"
                                 : "no answer in " + Seconds(settings.totalTimeoutSeconds) + " s";
            Engine::Log::Error("Page " + label + " timed out after " + Seconds(pastDeadline ? settings.downloadDeadlineSeconds
                                                                                          : settings.totalTimeoutSeconds) +
                                   " s: " + actualUrl,
                               &GetObject());
            if (pastDeadline) break;
            continue;
        }
        if (request->Result() == Engine::WebResult::Success) {
            cause = WhyRefused(request->Text());
            if (cause.empty()) {
                callback(SheetPage{WithoutByteOrderMark(request->Text()), PageSource::Download, sheetId, pageId});
                co_return;
            }
            Engine::Log::Error("Page " + label + " is refused, " + cause + ": " + actualUrl, &GetObject());
            // A refused body ends the attempts, even if some are left, and cause carries the
            // reason into the notice.
            break;
        }
        cause = request->Error();
        Engine::Log::Error(request->Error(), &GetObject());
        if (!Retryable(request->Result(), request->ResponseCode())) break;
    }

    SheetPage page = ReadFallback(sheetId, pageId);
    const std::string because = cause.empty() ? std::string() : cause + "; ";
    // With downloads off, a shipped page is used without a notice; a cached page gets one either
    // way.
    if (page.from == PageSource::Cache || (page.from == PageSource::Shipped && download)) {
        Notice(label, FallbackNotice(page.from), label + ": " + because + "using " + FallbackName(page.from));
    } else if (page.from == PageSource::None) {
        Engine::Log::Error("No copy of page " + label + " could be read; its values stay as they are",
                           &GetObject());
        Notice(label, PageNotice::Kind::NotAvailable, label + ": " + because + "not available");
    }
    // A None page with empty text is passed on too, so the requester hears back even when there is
    // no copy.
    callback(page);
}

SheetPage CVSLoader::ReadFallback(const std::string& sheetId, const std::string& pageId) const {
    if (Engine::IFileSystem* files = GetScene().GetServices().files) {
        if (std::optional<std::string> cached = files->ReadText(CachePath(sheetId, pageId))) {
            // A cached copy has to pass the same tests as a download; one that fails is left on
            // disk and the shipped copy is tried next.
            if (WhyRefused(*cached).empty()) {
                return {WithoutByteOrderMark(std::move(*cached)), PageSource::Cache, sheetId, pageId};
            }
            Engine::Log::Warning("The cached copy of " + sheetId + "/" + FileSafe(pageId) + " is unreadable; skipped",
                                 &GetObject());
        }
    }
    if (!settings.shippedFolder.empty()) {
        if (std::optional<std::string> shipped = Engine::ReadWholeFile(ShippedPath(sheetId, pageId))) {
            return {WithoutByteOrderMark(std::move(*shipped)), PageSource::Shipped, sheetId, pageId};
        }
    }
    return {{}, PageSource::None, sheetId, pageId};
}

void CVSLoader::KeepInCache(const SheetPage& page) {
    Engine::IFileSystem* files = GetScene().GetServices().files;
    // Only downloads are stored: a shipped page written here would later be reported as the last
    // downloaded copy.
    if (files == nullptr || page.from != PageSource::Download || page.sheetId.empty()) return;
    const std::filesystem::path path = CachePath(page.sheetId, page.pageId);
    if (path.has_parent_path()) files->CreateDirectories(path.parent_path());
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(page.text.data());
    // The span just views page.text, which stays alive for the length of this call.
    files->AtomicReplace(path, std::span<const std::uint8_t>(bytes, page.text.size()));
}

void CVSLoader::Refuse(const std::string& label, const std::string& cause, PageSource insteadFrom) {
    Notice(label, FallbackNotice(insteadFrom), label + ": " + cause + "; using " + FallbackName(insteadFrom));
}

void CVSLoader::Notice(const std::string& label, PageNotice::Kind kind, const std::string& text) {
    // A notice goes to the log as well as to the listeners, so it leaves a record even when nobody
    // has subscribed.
    Engine::Log::Warning(text, &GetObject());
    OnPageNotice.Invoke(PageNotice{label, kind, text});
}
