/*
 * Turns a refusal into a JSON reply whose body repeats the HTTP status beside the reason's number.
 */
#include "server/reply.h"

#include "engine/data/json.h"

namespace Server {

Reply Refusal::ToReply() const {
    const auto body = Engine::Json::Object(
        {{"status", _status}, {"reason_code", static_cast<int>(_reason)}, {"status_message", what()}});
    return {.Status = _status, .Body = body.ToString()};
}

}  // namespace Server
