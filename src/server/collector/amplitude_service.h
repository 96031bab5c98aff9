#pragma once

#include "server/collector/collector.h"

namespace Server {

/// The product-analytics service's HTTP API, as the desktop sender and the phones reach it: one or more events a
/// request, each kept as it came, without the key.
///
///     POST /collect/amplitude/2/httpapi  {"api_key": "...", "events": [{"event_type": "level_start", ...}]}
///     -> {"code": 200, "events_ingested": 1}
void RegisterAmplitudeService(Collector& collector);

}  // namespace Server
