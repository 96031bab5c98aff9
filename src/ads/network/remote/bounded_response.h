#pragma once

#include <cstdint>

#include "engine/net/http.h"

namespace Torvane {

/// For `co_await Engine::Until{...}`: the call is over, or its answer has grown beyond the bound.
inline bool IsDoneOrOversized(const Engine::HttpCall& call, std::int64_t maxBytes) {
    return call.IsDone() || call.GetReceivedBytes() > maxBytes;
}

/// The call's answer; a call still running, whose answer grew too large, is aborted and ends as a connection error.
///
///     Engine::HttpCall call = Engine::Http::Send(request);
///     co_await Engine::Until{[call] { return IsDoneOrOversized(call, MaxBytes); }};
///     const Engine::HttpResponse response = BoundedResponse(call, MaxBytes);
Engine::HttpResponse BoundedResponse(Engine::HttpCall call, std::int64_t maxBytes);

}  // namespace Torvane
