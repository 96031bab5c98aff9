#pragma once

namespace Server {

class Collector;

/// The attribution, app-event and crash-report services of the mobile builds: "appsflyer", "firebase", "adjust" and
/// "facebook". Each takes batches of records of the device's outbox, every record an object with an "id" of its own
/// and a "kind", and keeps each record once, tagged with its service, however often a lost answer makes the device
/// send it again. A batch with one bad record is refused whole and keeps nothing.
///
///     POST /collect/<service>/events        {"events": [{"id": "...", "kind": "event", ...}, ...]}
///                                           -> {"kept": 2, "repeated": 0}
///     POST /collect/appsflyer/conversion    {"device": "..."}
///                                           -> {"af_status": "Organic", "is_first_launch": true}
void RegisterProviderEvents(Collector& collector);

}  // namespace Server
