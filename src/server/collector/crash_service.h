#pragma once

#include "server/collector/collector.h"

namespace Server {

/// The crash-report service: one report a request, kept once for each error however often it comes.
///
///     POST /collect/crash/reports  {"type": "exception", "condition": "...", "stacktrace": "...", "hash": "0A1B..."}
///     -> {"kept": true}
void RegisterCrashService(Collector& collector);

}  // namespace Server
