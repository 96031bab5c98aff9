#include "server/backend/operation.h"

namespace Server {

namespace {

/// The time that the game's clock trusts, as a text of milliseconds since 1970.
Json GetServiceTime(const Call& call) {
    return Json::Object({{"data", std::to_string(call.Now)}});
}

const Script serviceTime("service_time", GetServiceTime);

}  // namespace

}  // namespace Server
