/*
 * Runs GET requests side by side on one libcurl multi handle. Start builds a Transfer with an easy
 * handle and buffers, configures it and adds it to the multi handle. Poll drops transfers whose
 * request was released, lets libcurl move data, then turns each completion message into a
 * WebRequest::Finish call. libcurl's callbacks fill the Transfer, which refers to its request only
 * weakly. A running transfer must be detached from the multi handle before its easy handle is
 * destroyed.
 */
#include "engine/net/curl_web_requests.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <new>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/log/log.h"

namespace Engine {
namespace {

// libcurl wants its global set-up done once before any handle exists, and not concurrently.
// A function-local static gives exactly that, and releases it at exit.
class CurlGlobal {
public:
    CurlGlobal() : ok(curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) {}
    ~CurlGlobal() {
        // Clean-up is paired only with a set-up that succeeded.
        if (ok) curl_global_cleanup();
    }
    CurlGlobal(const CurlGlobal&) = delete;
    CurlGlobal& operator=(const CurlGlobal&) = delete;
    bool Ok() const { return ok; }

private:
    bool ok;
};

bool EnsureCurlGlobal() {
    // The outcome of the first call is kept, so a failed set-up is not tried again.
    static CurlGlobal global;
    return global.Ok();
}

struct EasyDeleter {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
using EasyHandle = std::unique_ptr<CURL, EasyDeleter>;

struct MultiDeleter {
    void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
};
using MultiHandle = std::unique_ptr<CURLM, MultiDeleter>;

std::string_view TrimLineEnd(std::string_view line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
    return line;
}

// Tells a body that could not be taken in from a failed connection. libcurl reports
// CURLE_WRITE_ERROR when OnBody returns a short count, so an exceeded size limit and a failed
// allocation both land here.
bool IsBodyFailure(CURLcode code) {
    switch (code) {
        case CURLE_PARTIAL_FILE:
        case CURLE_BAD_CONTENT_ENCODING:
        case CURLE_WRITE_ERROR:
        case CURLE_FILESIZE_EXCEEDED:
            return true;
        default:
            return false;
    }
}

// One running GET. Owns its easy handle and the buffers libcurl writes into, so the request
// object itself can go away at any moment without leaving libcurl a dangling pointer.
struct Transfer {
    // Weak, so that the caller letting go of the request shows up as expiry and DropOrphans can
    // stop the transfer.
    std::weak_ptr<WebRequest> request;
    EasyHandle easy;
    std::string body;
    std::string statusLine;
    // Zeroed at the start, so an empty first character means libcurl gave no detailed text.
    std::array<char, CURL_ERROR_SIZE> errorBuffer{};
    bool bodyStoreFailed = false;
    // Copied from the settings because the static callbacks see only the Transfer.
    std::size_t maxBodyBytes = 0;
    bool bodyTooLarge = false;

    static size_t OnBody(char* data, size_t size, size_t count, void* user) {
        auto* self = static_cast<Transfer*>(user);
        const size_t bytes = size * count;
        // Compares with the room left instead of adding sizes, which could overflow; the min keeps
        // the subtraction from wrapping. With a limit of 100 and 90 bytes stored, a block of 10 is
        // taken and a block of 11 stops the transfer.
        if (self->maxBodyBytes != 0 && bytes > self->maxBodyBytes - std::min(self->maxBodyBytes, self->body.size())) {
            self->bodyTooLarge = true;
            return 0;  // makes libcurl stop with a write error
        }
        // An exception must not unwind through libcurl's C code, so a failed allocation becomes a
        // flag that Complete reads.
        try {
            self->body.append(data, bytes);
        } catch (const std::bad_alloc&) {
            self->bodyStoreFailed = true;
            return 0;  // makes libcurl stop with a write error
        }
        return bytes;
    }

    // Keeps the status line of the last response, so after redirects it is the final one.
    static size_t OnHeader(char* data, size_t size, size_t count, void* user) {
        auto* self = static_cast<Transfer*>(user);
        const size_t bytes = size * count;
        const std::string_view line(data, bytes);
        if (line.starts_with("HTTP/")) self->statusLine = TrimLineEnd(line);
        return bytes;
    }
};

}  // namespace

class CurlWebRequests::Transfers {
public:
    explicit Transfers(WebRequestSettings requestSettings) : settings(requestSettings) {
        if (EnsureCurlGlobal()) multi.reset(curl_multi_init());
        if (!multi) Log::Error("Web requests: cannot initialise libcurl");
    }

    // Detaches each transfer before its easy handle is freed and frees the multi handle last.
    // Requests still held get the part of the body received so far, with status 0.
    ~Transfers() {
        for (const std::unique_ptr<Transfer>& transfer : running) {
            Detach(*transfer);
            if (auto request = transfer->request.lock()) {
                request->Finish(WebResult::ConnectionError, "Request aborted", std::move(transfer->body), 0);
            }
        }
        running.clear();
        multi.reset();
    }

    Transfers(const Transfers&) = delete;
    Transfers& operator=(const Transfers&) = delete;

    std::shared_ptr<WebRequest> Start(const std::string& url) {
        auto request = std::make_shared<WebRequest>(url);
        auto transfer = std::make_unique<Transfer>();
        transfer->request = request;
        // Without a multi handle the easy handle stays null as well, so both set-up failures leave
        // through the same exit with a finished request.
        if (multi) transfer->easy.reset(curl_easy_init());
        if (!transfer->easy) {
            Fail(*request, "Cannot create a transfer for " + url);
            return request;
        }
        Configure(*transfer, url);
        const CURLMcode added = curl_multi_add_handle(multi.get(), transfer->easy.get());
        if (added != CURLM_OK) {
            // The transfer never joined the multi handle, so it can be freed on return without
            // Detach.
            Fail(*request, std::string("Cannot start a transfer: ") + curl_multi_strerror(added));
            return request;
        }
        // Only the pointer moves. The Transfer keeps its address, which Configure has already
        // given to libcurl.
        running.push_back(std::move(transfer));
        return request;
    }

    void Poll() {
        if (!multi) return;
        // Runs before the perform call, so no more data is moved for requests that nobody can
        // read.
        DropOrphans();
        // libcurl requires this count, but it is not used: finished transfers are taken from the
        // message queue below.
        int stillRunning = 0;
        const CURLMcode performed = curl_multi_perform(multi.get(), &stillRunning);
        if (performed != CURLM_OK) {
            Log::Error(std::string("Web requests: ") + curl_multi_strerror(performed));
        }
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi.get(), &queued)) {
            // Handle and result are copied into the arguments before Complete detaches the handle,
            // because the message does not survive that removal.
            if (message->msg == CURLMSG_DONE) Complete(message->easy_handle, message->data.result);
        }
    }

    std::size_t InFlight() const { return running.size(); }

private:
    void Configure(Transfer& transfer, const std::string& url) {
        CURL* easy = transfer.easy.get();
        // libcurl copies the address string, but it keeps the raw pointers to the error buffer and
        // the Transfer set below.
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorBuffer.data());
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer);
        // Timeouts must not be delivered as signals: the process owns its signal handlers.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // A file address may be requested directly, but a redirect may lead only to http or https,
        // so a server cannot steer a request to a local file.
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, settings.maxRedirects);
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(settings.connectTimeout.count()));
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(settings.totalTimeout.count()));
        transfer.maxBodyBytes = settings.maxBodyBytes;
        if (settings.maxBodyBytes != 0) {
            // Stops early when the announced length is already too large. OnBody enforces the same
            // limit for bodies that announce none.
            curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(settings.maxBodyBytes));
        }
        if (settings.lowSpeedTime.count() > 0) {
            curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, settings.lowSpeedBytesPerSecond);
            curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>(settings.lowSpeedTime.count()));
        }
    }

    // Takes the transfer out of the list, detaches it and reports the outcome. The local pointer
    // keeps the easy handle alive until the end, so its response code can still be read after
    // Detach.
    void Complete(CURL* easy, CURLcode code) {
        auto found = std::find_if(running.begin(), running.end(),
                                  [easy](const std::unique_ptr<Transfer>& t) { return t->easy.get() == easy; });
        // Leaves a message alone when its handle belongs to no listed transfer.
        if (found == running.end()) return;
        std::unique_ptr<Transfer> transfer = std::move(*found);
        running.erase(found);
        Detach(*transfer);

        auto request = transfer->request.lock();
        if (!request) return;
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        if (code != CURLE_OK) {
            const WebResult kind = IsBodyFailure(code) ? WebResult::DataProcessingError : WebResult::ConnectionError;
            std::string text = transfer->errorBuffer[0] != '\0' ? std::string(transfer->errorBuffer.data())
                                                                : std::string(curl_easy_strerror(code));
            // The flags replace libcurl's text, which would otherwise speak only of a failed
            // write.
            if (transfer->bodyStoreFailed) text = "Out of memory while storing the response body";
            // The limit can be hit in OnBody or through the announced length; both give the same
            // text.
            if (transfer->bodyTooLarge || code == CURLE_FILESIZE_EXCEEDED) {
                text = "Response body larger than " + std::to_string(settings.maxBodyBytes) + " bytes";
            }
            request->Finish(kind, std::move(text), std::move(transfer->body), status);
        } else if (status >= 400) {
            // CURLOPT_FAILONERROR is not set, so libcurl reports CURLE_OK even for a 404 and the
            // status has to decide. The number serves as text if no status line was seen.
            std::string text = !transfer->statusLine.empty() ? transfer->statusLine
                                                             : "HTTP error " + std::to_string(status);
            request->Finish(WebResult::ProtocolError, std::move(text), std::move(transfer->body), status);
        } else {
            // A file address has no HTTP status, so a complete read arrives here with status 0.
            request->Finish(WebResult::Success, std::string(), std::move(transfer->body), status);
        }
    }

    // A request nobody holds can never be read, so its transfer is stopped rather than finished.
    void DropOrphans() {
        std::erase_if(running, [this](const std::unique_ptr<Transfer>& transfer) {
            if (!transfer->request.expired()) return false;
            // Detaching comes first because erasing the element destroys its easy handle.
            Detach(*transfer);
            return true;
        });
    }

    void Detach(Transfer& transfer) {
        if (multi && transfer.easy) curl_multi_remove_handle(multi.get(), transfer.easy.get());
    }

    // Ends a request that never started. Unlike failures found by Complete, these are also logged.
    static void Fail(WebRequest& request, std::string text) {
        Log::Error("Web requests: " + text);
        request.Finish(WebResult::ConnectionError, std::move(text), std::string(), 0);
    }

    WebRequestSettings settings;
    MultiHandle multi;
    // Heap nodes, because libcurl keeps pointers to each transfer's buffers while it runs.
    std::vector<std::unique_ptr<Transfer>> running;
};

CurlWebRequests::CurlWebRequests(WebRequestSettings settings)
    : transfers(std::make_unique<Transfers>(settings)) {}

CurlWebRequests::~CurlWebRequests() = default;

std::shared_ptr<WebRequest> CurlWebRequests::Get(const std::string& url) { return transfers->Start(url); }

void CurlWebRequests::Poll() { transfers->Poll(); }

std::size_t CurlWebRequests::TransfersInFlight() const { return transfers->InFlight(); }

}  // namespace Engine
