/*
 * Reports the first-interaction preload event through the analytics facade and keeps a flag in the
 * device preferences, so that once the flag is set OnCreate returns before sending.
 */
#include "analytics/providers/amplitude/amplitude_analytics_pre_initializer.h"

#include "analytics/session_events.h"
#include "core/context/game_context.h"
#include "core/storage/device_storage.h"
#include "engine/scene/component_type.h"
#include "services/analytics/package/analytics_facade.h"

namespace Game {

void AmplitudeAnalyticsPreInitializer::OnCreate() {
    Tvn::IDeviceStorage& preferences = GameContext::DeviceStorage();
    if (preferences.GetBool(MarkerKey)) {
        return;
    }
    // Sent before the flag is set, so a run that ends between the two steps sends it again.
    GameContext::Get().Analytics().LogEvent(FirstInteractionPreloadEvent());
    // Stored as the integer 1, and written at once by the preferences store.
    preferences.SetBool(MarkerKey, true);
}

const ComponentType<AmplitudeAnalyticsPreInitializer> amplitudeAnalyticsPreInitializerType;

}  // namespace Game
