#include "analytics/providers/facebook/facebook_analytics_system.h"

#include <algorithm>

#include "analytics/analytics_event_kind.h"
#include "engine/data/format.h"
#include "services/analytics/facebook/facebook_app_events.h"
#include "social/accounts/sign_in_platforms.h"

namespace Game {

namespace {

constexpr int MilestoneLevels[] = {15, 30};

/// The declared kinds that the platform does not take.
constexpr std::string_view DroppedKinds[] = {"storage_life_used"};

}  // namespace

void FacebookAnalyticsSystem::Track(const TrackedEvent& event) {
    TrackUnless(event, DroppedKinds);
}

void FacebookAnalyticsSystem::DefiniteLevelWon(int levelNumber) {
    if (std::ranges::find(MilestoneLevels, levelNumber) != std::end(MilestoneLevels)) {
        LogEvent(Format("level_{0}_won", levelNumber), nullptr);
    }
}

/// The kit is ready once the platform's sign-in can be reached.
void FacebookAnalyticsSystem::LogEventInternal(const std::string& eventName, const Json* parameters) {
    if (_signInPlatforms && _signInPlatforms->Facebook().IsAvailable()) {
        _appEvents->LogAppEvent(eventName, std::nullopt, parameters ? *parameters : Json());
    }
}

}  // namespace Game
