#pragma once

#include "server/collector/collector.h"

namespace Server {

/// The crash-report service: one report a request, kept once for each error however often it comes, with the notes
/// on the player and the device that it carries (texts or null; none is a report without notes).
///
///     POST /collect/crash/reports  {"type": "exception", "condition": "...", "stacktrace": "...", "hash": "0A1B...",
///                                   "metadata": {"level_progress": "12", "crashlytics_id": null}}
///     -> {"kept": true}
void RegisterCrashService(Collector& collector);

}  // namespace Server
