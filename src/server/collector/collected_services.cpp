#include "server/collector/amplitude_service.h"
#include "server/collector/collector.h"
#include "server/collector/crash_service.h"
#include "server/collector/custom_service.h"

namespace Server {

void RegisterCollectedServices(Collector& collector) {
    // Each service adds its endpoints here, one line each.
    RegisterCustomService(collector);
    RegisterAmplitudeService(collector);
    RegisterCrashService(collector);
}

}  // namespace Server
