/*
 * Looks up one service's switch in the saved description.
 */
#include "config/sdk/sdk_availability_manager.h"

#include "config/sdk/sdk_availability_description.h"
#include "save/save_manager.h"

namespace Game {

bool SDKAvailabilityManager::GetSDKAvailability(SDKName sdk, bool fallback) const {
    const SDKAvailabilityDescription saved = _saveManager->GetActiveStorage().GetSdkAvailabilityDescription();
    for (const SDKAvailabilityInfo& info : saved.SdkAvailabilities) {
        if (info.name == sdk) {
            // A switch that is present decides even when it is false, so a fallback of true does
            // not override it.
            return info.enabled;
        }
    }
    return fallback;
}

}  // namespace Game
