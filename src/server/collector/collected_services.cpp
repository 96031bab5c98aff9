#include "server/collector/achievements.h"
#include "server/collector/collector.h"
#include "server/collector/provider_events.h"

namespace Server {

void RegisterCollectedServices(Collector& collector) {
    // Each service adds its endpoints here, one line each.
    RegisterAchievements(collector);
    RegisterProviderEvents(collector);
}

}  // namespace Server
