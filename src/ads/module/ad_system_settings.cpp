/*
 * Builds the host's settings once, filling the gaps that have a sensible default, so that the
 * module can read them without checking again. Four callbacks, for the game time, the feature
 * switch, installed apps and the network switch, are replaced by a default when empty and can be
 * called unchecked. The other callbacks are stored as given and may stay empty, so their users
 * have to test them first. Empty time spans are resolved here too, which is why the getters return
 * plain values.
 */
#include "ads/module/ad_system_settings.h"

#include <utility>

#include "engine/runtime/time.h"

namespace Torvane {

namespace {

// Tests the `std::function` for a target: a callback that has one is moved into the result, and an
// empty one is replaced by a copy of `fallback`, which leaves the shared default intact. For
// example, an omitted `isFeatureEnabledCallback` arrives as `{}`, tests false and becomes the
// callback that returns true.
template <class Callback>
Callback OrDefault(Callback callback, const Callback& fallback) {
    return callback ? std::move(callback) : fallback;
}

}  // namespace

// The static is made on the first call and lives until the program ends, so the returned reference
// stays valid and does not depend on the order in which other globals are set up.
const GameTimeCallback& AdSystemSettings::Defaults::GameTimeCallback() {
    // The type needs its `Torvane::` prefix because inside `Defaults` the plain name means this
    // function.
    static const Torvane::GameTimeCallback callback = [] { return Engine::Time::UtcNow(); };
    return callback;
}

const IsFeatureEnabledCallback& AdSystemSettings::Defaults::IsFeatureEnabledCallback() {
    static const Torvane::IsFeatureEnabledCallback callback = [] { return true; };
    return callback;
}

const IsAppInstalledCallback& AdSystemSettings::Defaults::IsAppInstalledCallback() {
    static const Torvane::IsAppInstalledCallback callback = [](const std::string&) { return false; };
    return callback;
}

// Answers no, so a host that passes no callback gets no shows from the in-house network.
const IsAdNetworkEnabledCallback& AdSystemSettings::Defaults::IsAdNetworkEnabledCallback() {
    static const Torvane::IsAdNetworkEnabledCallback callback = [] { return false; };
    return callback;
}

// Callbacks are taken by value and moved into place, so a host can pass temporaries without extra
// copies. With `connectionRetryInterval` left empty, `value_or` stores 3 seconds; with one of 10
// seconds, it stores 10.
AdSystemSettings::AdSystemSettings(
    Torvane::AppsFlyerLogEventCallback appsFlyerLogEventCallback, Torvane::IsPlayerPayerCallback isPlayerPayerCallback,
    Torvane::TotalMoneySpentCallback totalMoneySpentCallback,
    Torvane::AmplitudeLogEventCallback amplitudeLogEventCallback,
    Torvane::SetUserPropertyCallback setUserPropertyCallback, bool sendInternalAdWatchEvents,
    bool sendThirdPartyAdWatchEvents, bool isRemoteAssetDownloadEnabled, bool downloadRemoteConfigImmediately,
    std::optional<Engine::TimeSpan> remoteConfigFailRetryInterval,
    std::optional<Engine::TimeSpan> remoteConfigSuccessRetryInterval,
    std::optional<Engine::TimeSpan> remoteResourceFailRetryInterval,
    std::optional<Engine::TimeSpan> connectionRetryInterval, bool useETagCaching,
    bool validateEmbeddedResourcesInEditor, bool useEditorResources, Torvane::RemoteUrlCallback remoteUrlCallback,
    Torvane::GameTimeCallback gameTimeCallback, Torvane::IsFeatureEnabledCallback isFeatureEnabledCallback,
    Torvane::SaveCallback saveCallback, Torvane::IsAppInstalledCallback isAppInstalledCallback,
    Torvane::IsAdNetworkEnabledCallback isAdNetworkEnabledCallback)
    : _appsFlyerLogEventCallback(std::move(appsFlyerLogEventCallback)),
      _isPlayerPayerCallback(std::move(isPlayerPayerCallback)),
      _totalMoneySpentCallback(std::move(totalMoneySpentCallback)),
      _amplitudeLogEventCallback(std::move(amplitudeLogEventCallback)),
      _setUserPropertyCallback(std::move(setUserPropertyCallback)),
      _sendInternalAdWatchEvents(sendInternalAdWatchEvents),
      _sendThirdPartyAdWatchEvents(sendThirdPartyAdWatchEvents),
      _isRemoteAssetDownloadEnabled(isRemoteAssetDownloadEnabled),
      _downloadRemoteConfigImmediately(downloadRemoteConfigImmediately),
      _remoteConfigFailRetryInterval(remoteConfigFailRetryInterval.value_or(Defaults::RemoteConfigFailRetryInterval)),
      _remoteConfigSuccessRetryInterval(
          remoteConfigSuccessRetryInterval.value_or(Defaults::RemoteConfigSuccessRetryInterval)),
      _remoteResourceFailRetryInterval(
          remoteResourceFailRetryInterval.value_or(Defaults::RemoteResourceFailRetryInterval)),
      _connectionRetryInterval(connectionRetryInterval.value_or(Defaults::ConnectionRetryInterval)),
      _useETagCaching(useETagCaching),
      _validateEmbeddedResourcesInEditor(validateEmbeddedResourcesInEditor),
      _useEditorResources(useEditorResources),
      _remoteUrlCallback(std::move(remoteUrlCallback)),
      _gameTimeCallback(OrDefault(std::move(gameTimeCallback), Defaults::GameTimeCallback())),
      _isFeatureEnabledCallback(OrDefault(std::move(isFeatureEnabledCallback), Defaults::IsFeatureEnabledCallback())),
      _saveCallback(std::move(saveCallback)),
      _isAppInstalledCallback(OrDefault(std::move(isAppInstalledCallback), Defaults::IsAppInstalledCallback())),
      _isAdNetworkEnabledCallback(
          OrDefault(std::move(isAdNetworkEnabledCallback), Defaults::IsAdNetworkEnabledCallback())) {}

}  // namespace Torvane
