/*
 * Reads service addresses and keys from a JSON resource into one object shared by the whole
 * process.
 */
#include "ads/network/config/deployment_settings.h"

#include "engine/assets/assets.h"
#include "engine/data/json.h"

namespace Torvane {

const DeploymentSettings& DeploymentSettings::Get() {
    // The static local is filled on the first call, once even if threads race for it. If filling
    // it throws, the next call tries again.
    static const DeploymentSettings settings = [] {
        const Engine::Json& json = *Engine::Assets::Load<Engine::Json>(ResourcePath);
        return DeploymentSettings{.CdnRoot = json["CdnRoot"].AsString(),
                                  .EpomEndpoint = json["EpomEndpoint"].AsString(),
                                  .AmplitudeUrl = json["AmplitudeUrl"].AsString(),
                                  .AmplitudeApiKeyProd = json["AmplitudeApiKeyProd"].AsString(),
                                  .AmplitudeApiKeyQa = json["AmplitudeApiKeyQa"].AsString()};
    }();
    return settings;
}

}  // namespace Torvane
