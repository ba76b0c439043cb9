/*
 * Stores the single outcome of a web request and gives results printable names.
 */
#include "engine/net/web_request.h"

#include <utility>

namespace Engine {

const char* WebResultName(WebResult result) {
    switch (result) {
        case WebResult::InProgress: return "InProgress";
        case WebResult::Success: return "Success";
        case WebResult::ConnectionError: return "ConnectionError";
        case WebResult::ProtocolError: return "ProtocolError";
        case WebResult::DataProcessingError: return "DataProcessingError";
    }
    // Reached only by a value outside the enumeration.
    return "?";
}

WebRequest::WebRequest(std::string requestUrl) : url(std::move(requestUrl)) {}

void WebRequest::Finish(WebResult finalResult, std::string errorText, std::string body, long code) {
    if (IsDone()) return;
    // Storing InProgress would leave IsDone() false, and a later call could then overwrite the
    // outcome.
    result = finalResult == WebResult::InProgress ? WebResult::ConnectionError : finalResult;
    error = std::move(errorText);
    text = std::move(body);
    responseCode = code;
}

}  // namespace Engine
