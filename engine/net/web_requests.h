#pragma once

#include <memory>
#include <string>

#include "engine/net/web_request.h"

namespace Engine {

// Runs HTTP GETs in the background of the frame loop. Everything is called on the main thread.
class IWebRequests {
public:
    virtual ~IWebRequests() = default;

    // Starts a GET and returns at once; the request is not done before a later Poll().
    // Never returns null: a request that cannot even start comes back already finished.
    virtual std::shared_ptr<WebRequest> Get(const std::string& url) = 0;

    // Called by the frame loop at each frame boundary. Moves every transfer forward without
    // blocking, finishes the requests whose transfers ended, and cancels the transfers whose
    // requests nobody holds any more.
    virtual void Poll() = 0;
};

}  // namespace Engine
