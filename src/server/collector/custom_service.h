#pragma once

#include "server/collector/collector.h"

namespace Server {

/// The maker's event receiver: batches of queued events, each kept once however often it comes, answered with the
/// outcome of each event and the user id of each session.
///
///     POST /collect/custom/EventReceiver/batch  {"AppId", "ApiKey", "Events": [{"Id", "EventName", "SessionId", ...}]}
///     -> {"UserIds": {"<session>": "<user>"}, "Results": {"<event>": {"Success": true, "ValidationErrors": []}}}
void RegisterCustomService(Collector& collector);

}  // namespace Server
