#include "ads/network/remote/bounded_response.h"

namespace Torvane {

Engine::HttpResponse BoundedResponse(Engine::HttpCall call, std::int64_t maxBytes) {
    // An answer of exactly the maximum passes. A finished call whose body is larger gets the same
    // error as one still running.
    if (call.IsDone() && static_cast<std::int64_t>(call.GetResponse().Body.size()) <= maxBytes) {
        return call.GetResponse();
    }
    call.Abort();
    return Engine::HttpResponse{.Outcome = Engine::HttpOutcome::ConnectionError,
                                .Error = "the answer is larger than " + std::to_string(maxBytes) + " bytes"};
}

}  // namespace Torvane
