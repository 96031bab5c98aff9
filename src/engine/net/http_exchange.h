#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "engine/base/event.h"
#include "engine/net/http_message.h"

namespace Engine {

/// The part of a request that the transport's thread works on.
struct HttpJob {
    /// With its alias resolved.
    HttpRequest Request;
    /// Belongs to the transport until `IsFinished`.
    HttpResponse Result;
    std::atomic<std::int64_t> ReceivedBytes = 0;
    std::atomic<std::int64_t> ExpectedBytes = 0;
    std::atomic<bool> IsCancelled = false;
    std::atomic<bool> IsFinished = false;
};

/// The part of a request that only the main thread sees.
struct HttpExchange {
    std::string Url;
    /// Null once the request is done.
    std::shared_ptr<HttpJob> Job;
    /// Held back until the next frame and then waited for.
    bool IsLockstep = false;
    HttpResponse Response;
    Event<HttpResponse> Done;
};

}  // namespace Engine
