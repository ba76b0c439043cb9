#pragma once

#include <string>

namespace Engine {

// How a web request ended. The values are stable so they can be logged and compared as numbers.
enum class WebResult {
    InProgress = 0,
    Success = 1,
    // The transfer never produced a complete response: refused, unresolved host, timeout,
    // broken connection, unreadable file:// address, aborted request.
    ConnectionError = 2,
    // The server answered with an HTTP error status (400 and above); the body is still kept.
    ProtocolError = 3,
    // The response arrived but its body could not be taken in: fewer bytes than announced,
    // undecodable content encoding, out of memory while storing it.
    DataProcessingError = 4,
};

const char* WebResultName(WebResult result);

// One GET, owned by whoever asked for it and filled in by the web request service at a frame
// boundary. Dropping the last reference to an unfinished request cancels its transfer.
class WebRequest {
public:
    explicit WebRequest(std::string url);

    const std::string& Url() const { return url; }
    bool IsDone() const { return result != WebResult::InProgress; }
    WebResult Result() const { return result; }
    // Empty on success; otherwise a readable reason, e.g. "HTTP/1.1 404 Not Found".
    const std::string& Error() const { return error; }
    // The body as received, also after a protocol error or a truncated transfer.
    const std::string& Text() const { return text; }
    // The HTTP status of the last response, 0 when none arrived (and for file:// addresses).
    long ResponseCode() const { return responseCode; }

    // Called once by the service that ran the transfer, on the thread that polls it. Later calls
    // are ignored, so a finished request never changes; `InProgress` is taken as a connection
    // error since a finished request must say how it ended.
    void Finish(WebResult finalResult, std::string errorText, std::string body, long code);

private:
    std::string url;
    WebResult result = WebResult::InProgress;
    std::string error;
    std::string text;
    long responseCode = 0;
};

}  // namespace Engine
