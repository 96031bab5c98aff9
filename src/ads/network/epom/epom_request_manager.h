#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "ads/network/epom/epom_config.h"
#include "ads/network/epom/epom_response_serializer.h"
#include "ads/network/remote/ad_source.h"
#include "engine/async/routine.h"
#include "engine/base/owner.h"
#include "engine/net/http_message.h"

namespace Torvane {

class AdNetworkHelper;
class AdNetworkSettings;
class AppConfigProvider;
class EpomQueryBuilder;
class UserAgentProvider;

/// The client of the native-ads service: one ad request, sorted into the network's response status with the parsed
/// answer, and the impression and click beacons of a shown ad. Its requests run on the network's host object and end
/// with it or with this manager, whichever goes first.
///
///     manager.SendRequest({.AdType = "Interstitial", .RequestTimer = timer}, [](const AdResponse& r, const std::any&
///     ad) {
///         if (r.Status == ResponseStatus::Success) Show(std::any_cast<const Epom::EpomResponse&>(ad));
///     });
class EpomRequestManager final : public IRequestManager, public Engine::Owner {
public:
    /// A larger answer is cut off as a connection error: the service sends a few kilobytes.
    static constexpr std::size_t MaxResponseBytes = 256 * 1024;
    static constexpr const char* AdsPath = "ads-api-native";

    EpomRequestManager(const AdCommonSettings& commonSettings, const AdNetworkSettings& networkSettings,
                       AdNetworkHelper& helper, const UserAgentProvider& userAgentProvider, EpomConfig config,
                       const EpomResponseSerializer& serializer, AppConfigProvider& appConfigProvider,
                       const EpomQueryBuilder& queryBuilder);

    void SendRequest(AdRequestData request, AdResponseCallback onRequestDone) override;
    void LoadImpressionImage(const std::string& imageUrl, std::function<void(bool success)> onCompleted) override;
    void SendClickTrackingRequest(const std::string& url) override;

private:
    /// The error name of a failed pre-check, or nothing when the request may go.
    std::optional<std::string> FindPlacementKey(const AdRequestData& request, std::string& placementKey);
    void AnswerAtOnce(const AdRequestData& request, const std::string& errorName,
                      const AdResponseCallback& onRequestDone) const;
    Engine::HttpRequest MakeGet(const std::string& url) const;
    Engine::Routine SendRequestRoutine(AdRequestData request, std::string url, AdResponseCallback onRequestDone);
    void HandleRequestResult(const AdRequestData& request, const std::string& url, const Engine::HttpResponse& response,
                             const AdResponseCallback& onRequestDone) const;
    ResponseStatus Classify(const std::string& url, const Engine::HttpResponse& response,
                            std::optional<Epom::EpomResponse>& parsed) const;
    /// `operation` names the log's step.
    Engine::Routine BeaconRoutine(std::string url, std::string operation,
                                  std::function<void(bool success)> onCompleted);

    const AdCommonSettings& _commonSettings;
    const AdNetworkSettings& _networkSettings;
    AdNetworkHelper& _helper;
    const UserAgentProvider& _userAgentProvider;
    EpomConfig _config;
    const EpomResponseSerializer& _serializer;
    AppConfigProvider& _appConfigProvider;
    const EpomQueryBuilder& _queryBuilder;
};

}  // namespace Torvane
