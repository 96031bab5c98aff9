#pragma once

#include <optional>

#include "engine/base/owner.h"
#include "services/ads/mediation/mediation_sdk.h"

namespace Engine {
class Json;
struct HttpResponse;
}  // namespace Engine

namespace Services {

/// The mediation service over its web interface: it asks "<serviceUrl>init" once, "<serviceUrl>load" for each ad and
/// "<serviceUrl>impression" when one is on screen, and shows the ads on the host's display. It holds at most one
/// loaded ad of each kind; a show uses it up.
///
/// What the service sends is untrusted: a body is bounded, an ad without an http or https video is no ad, and a
/// record whose fields are not texts is refused.
class HttpMediationSdk final : public IMediationSdk, public Engine::Owner {
public:
    /// `serviceUrl` ends with "/".
    explicit HttpMediationSdk(std::string serviceUrl);

    /// Where the ads appear. Until it is given, every show fails.
    void SetDisplay(IMediationAdDisplay* display) { _display = display; }

    std::string GetPluginVersion() const override;
    void SetSegment(const MediationSegment& segment) override { _segment = segment; }
    void ValidateIntegration() override;
    void Init(const std::string& appKey) override;
    void SetMetaData(const std::string& key, const std::string& value) override;
    void InitAdQuality(const std::string& appKey, AdQualityConfig config) override;

    bool IsRewardedVideoAvailable() const override { return _rewarded.Ad.has_value(); }
    bool IsInterstitialReady() const override { return _interstitial.Ad.has_value(); }
    void LoadRewardedVideo() override;
    void LoadInterstitial() override;
    void LoadDemandOnlyRewardedVideo(const std::string& instanceId) override;
    void ShowRewardedVideo() override;
    void ShowInterstitial() override;
    void OnApplicationPause(bool isPaused) override;

    MediationEvents& GetEvents() override { return _events; }

private:
    /// One kind of ad: what is loaded, and what is asked for.
    struct Slot {
        MediationAdKind Kind = MediationAdKind::RewardedVideo;
        std::optional<MediationCreative> Ad;
        bool IsLoading = false;
        /// Asked for before the service answered its set-up, or while the game was paused.
        bool IsWanted = false;
        std::string InstanceId;
    };

    Slot& SlotOf(MediationAdKind kind) { return kind == MediationAdKind::Interstitial ? _interstitial : _rewarded; }
    void Load(Slot& slot);
    void SendLoad(Slot& slot);
    void OnInitAnswered(const Engine::HttpResponse& response);
    void OnLoadAnswered(MediationAdKind kind, const Engine::HttpResponse& response);
    void Show(MediationAdKind kind);
    void OnShowStarted(MediationAdKind kind, const std::string& adId);
    void OnShowEnded(MediationAdKind kind, MediationShowOutcome outcome);
    void FailShow(MediationAdKind kind, MediationError error);
    void OnImpressionAnswered(const Engine::HttpResponse& response);
    void Post(const std::string& operation, const Engine::Json& body,
              std::function<void(const Engine::HttpResponse&)> onDone);

    std::string _serviceUrl;
    IMediationAdDisplay* _display = nullptr;
    MediationEvents _events;
    MediationSegment _segment;
    std::string _appKey;
    std::string _userId;
    std::vector<std::pair<std::string, std::string>> _metaDataPairs;
    bool _isInitAnswered = false;
    /// The service's own switch: while it is off, nothing loads.
    bool _isServing = false;
    bool _isPaused = false;
    bool _isShowing = false;
    Slot _rewarded{.Kind = MediationAdKind::RewardedVideo};
    Slot _interstitial{.Kind = MediationAdKind::Interstitial};
};

}  // namespace Services
