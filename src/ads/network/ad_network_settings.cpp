/*
 * Settles what the host left out when it builds the network's settings, and hands out the two
 * analytics keys from the deployment's settings. Defaults are applied once, in the constructor, so
 * readers get final values and need not know which ones were given. The keys are not stored here
 * but looked up at each call.
 */
#include "ads/network/ad_network_settings.h"

#include "ads/network/config/deployment_settings.h"

namespace Torvane {

bool AdNetworkSettings::Defaults::IsTestModeCallback() {
    // This engine has no editor, so test mode is never on by default.
    return false;
}

// An empty mode or tracking callback is replaced by its default, so those three can be invoked
// without a check. The user id, open-url and address callbacks stay empty when left out, and
// invoking an empty std::function throws, so their users must test them first. value_or replaces
// only an absent number: a missing close-button delay becomes 10 seconds, while an explicit 0
// stays 0.
AdNetworkSettings::AdNetworkSettings(
    std::string platform, ModeCallback isTestModeCallback, ModeCallback isDebugModeCallback,
    std::optional<float> interstitialCloseButtonShowDelay, std::shared_ptr<IIpResolver> customIpResolver,
    std::shared_ptr<IGeoResolver> customGeoResolver, std::shared_ptr<AdWindowManager> customAdWindowManager,
    AdvertisingTrackingEnabledCallback isAdvertisingTrackingEnabledCallback, std::optional<float> webRequestTimeOut,
    std::optional<float> backgroundWebRequestTimeOut, Torvane::UserIdCallback userIdCallback,
    std::optional<std::string> overrideAppStore, OpenUrlCallback customOpenUrlMethod, IpResolvedCallback onIpResolved,
    bool alwaysResolveIp, bool sendAmplitudeEvents, bool useEpomService)
    : _platform(std::move(platform)),
      _isTestModeCallback(isTestModeCallback ? std::move(isTestModeCallback) : &Defaults::IsTestModeCallback),
      _isDebugModeCallback(isDebugModeCallback ? std::move(isDebugModeCallback) : &Defaults::IsDebugModeCallback),
      _interstitialCloseButtonShowDelay(
          interstitialCloseButtonShowDelay.value_or(Defaults::InterstitialCloseButtonShowDelay)),
      _customIpResolver(std::move(customIpResolver)),
      _customGeoResolver(std::move(customGeoResolver)),
      _customAdWindowManager(std::move(customAdWindowManager)),
      _isAdvertisingTrackingEnabledCallback(isAdvertisingTrackingEnabledCallback
                                                ? std::move(isAdvertisingTrackingEnabledCallback)
                                                : &Defaults::IsAdvertisingTrackingEnabledCallback),
      _webRequestTimeOut(webRequestTimeOut.value_or(Defaults::WebRequestTimeOut)),
      _backgroundWebRequestTimeOut(backgroundWebRequestTimeOut.value_or(Defaults::BackgroundWebRequestTimeOut)),
      _userIdCallback(std::move(userIdCallback)),
      _overrideAppStore(std::move(overrideAppStore)),
      _customOpenUrlMethod(std::move(customOpenUrlMethod)),
      _onIpResolved(std::move(onIpResolved)),
      _alwaysResolveIp(alwaysResolveIp),
      _sendAmplitudeEvents(sendAmplitudeEvents),
      _useEpomService(useEpomService) {}

// AmplitudeWrapper::BuildBody chooses between this key and the QA one by IsQa().
std::string AdNetworkSettings::AmplitudeApiKeyProd() const {
    return DeploymentSettings::Get().AmplitudeApiKeyProd;
}

std::string AdNetworkSettings::AmplitudeApiKeyQa() const {
    return DeploymentSettings::Get().AmplitudeApiKeyQa;
}

}  // namespace Torvane
