#include "server/collector/achievements.h"
#include "server/collector/amplitude_service.h"
#include "server/collector/collector.h"
#include "server/collector/crash_service.h"
#include "server/collector/custom_service.h"
#include "server/collector/provider_events.h"

namespace Server {

void RegisterCollectedServices(Collector& collector) {
    // Each service adds its endpoints here, one line each.
    RegisterAchievements(collector);
    RegisterProviderEvents(collector);
    RegisterCustomService(collector);
    RegisterAmplitudeService(collector);
    RegisterCrashService(collector);
}

}  // namespace Server
