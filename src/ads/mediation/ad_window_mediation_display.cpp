#include "ads/mediation/ad_window_mediation_display.h"

#include "ads/common/ad_window_manager.h"
#include "ads/common/i_ad_unit_handler.h"
#include "ads/common/i_ad_window.h"
#include "ads/mediation/ad_window_host.h"
#include "core/logging/log.h"
#include "engine/device/device.h"
#include "services/ads/mediation/http_mediation_sdk.h"

namespace Game {

namespace {

Services::MediationShowOutcome ToOutcome(Torvane::CloseReason reason) {
    switch (reason) {
        case Torvane::CloseReason::Completed:
            return Services::MediationShowOutcome::Completed;
        case Torvane::CloseReason::Cancelled:
            return Services::MediationShowOutcome::Closed;
        default:
            return Services::MediationShowOutcome::Failed;
    }
}

/// One show of a mediation ad in the ad window. The window holds it, and tells it once how the show ended.
class MediationAdUnitHandler final : public Torvane::IAdUnitHandler,
                                     public std::enable_shared_from_this<MediationAdUnitHandler> {
public:
    MediationAdUnitHandler(std::shared_ptr<Torvane::AdWindowManager> windowManager, Services::MediationAdKind kind,
                           std::string clickUrl, std::function<void(Services::MediationShowOutcome)> onEnded)
        : _windowManager(std::move(windowManager)),
          _kind(kind),
          _clickUrl(std::move(clickUrl)),
          _onEnded(std::move(onEnded)) {}

    std::optional<float> GetCloseAdButtonShowTimer(const Torvane::AdUnit& /*adUnit*/) override {
        if (_kind == Services::MediationAdKind::Interstitial) {
            return AdWindowMediationDisplay::InterstitialCloseButtonDelay;
        }
        return std::nullopt;
    }

    float GetLoadingDelay(const Torvane::AdUnit& /*adUnit*/) override { return 0; }

    /// The back key is how a player leaves a rewarded video before its end, without the reward.
    bool IsClosableByBackButton(const Torvane::AdUnit& /*adUnit*/) override { return true; }

    void OpenAdUrl(const Torvane::AdUnit& /*adUnit*/) override {
        if (!_clickUrl.empty()) {
            Engine::Device::OpenLink(_clickUrl);
        }
    }

    void OnClose(const Torvane::AdUnit& /*adUnit*/, Torvane::CloseReason reason) override {
        // Releasing the window releases this handler; it lives until the call returns.
        const std::shared_ptr<MediationAdUnitHandler> alive = shared_from_this();
        // Taken first, so that the release which follows finds the show closed already.
        const auto onEnded = TakeOnEnded();
        // The window goes before the show ends, so that an ad started from the end of this one finds it free.
        _windowManager->ReleaseAdWindow();
        if (onEnded) {
            onEnded(ToOutcome(reason));
        }
    }

    /// A window taken down before it closed the show ends it as failed.
    void Release() override {
        if (const auto onEnded = TakeOnEnded()) {
            onEnded(Services::MediationShowOutcome::Failed);
        }
    }

private:
    std::function<void(Services::MediationShowOutcome)> TakeOnEnded() {
        auto onEnded = std::move(_onEnded);
        _onEnded = nullptr;
        return onEnded;
    }

    std::shared_ptr<Torvane::AdWindowManager> _windowManager;
    Services::MediationAdKind _kind;
    std::string _clickUrl;
    std::function<void(Services::MediationShowOutcome)> _onEnded;
};

}  // namespace

void AdWindowMediationDisplay::Construct() {
    _sdk->SetDisplay(this);
}

void AdWindowMediationDisplay::Show(const Services::MediationCreative& creative, Services::MediationAdKind kind,
                                    std::function<void()> onStarted,
                                    std::function<void(Services::MediationShowOutcome outcome)> onEnded) {
    const std::shared_ptr<Torvane::AdWindowManager>& windowManager = _windowHost->WindowManager();
    Torvane::IAdWindow* window = windowManager->LoadAdWindow();
    if (!window) {
        Log::TraceError(GameLogTag::Ads, "AdWindowMediationDisplay: the ad window cannot be loaded");
        onEnded(Services::MediationShowOutcome::Failed);
        return;
    }
    Torvane::AdUnit adUnit{.VideoAd = Torvane::VideoAdUnit{.VideoUrl = creative.VideoUrl},
                           .AppMetadata = {.AppTitle = creative.Title, .AppDescription = creative.Description}};
    auto handler = std::make_shared<MediationAdUnitHandler>(windowManager, kind, creative.ClickUrl, std::move(onEnded));
    window->Init(_windowHost->CommonSettings(), _windowHost->WindowSettings(), _windowHost->Resolution(), adUnit,
                 handler, _windowHost->Localization(),
                 [onStarted = std::move(onStarted)](float /*preparationSeconds*/) { onStarted(); });
}

}  // namespace Game
