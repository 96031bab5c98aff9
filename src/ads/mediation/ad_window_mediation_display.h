#pragma once

#include "core/prelude.h"
#include "services/ads/mediation/mediation_sdk.h"

namespace Services {
class HttpMediationSdk;
}

namespace Game {

class AdWindowHost;

/// Shows the mediation service's ads in the game's full-screen ad window, so that the player watches the video and
/// closes it there. A video watched to its end and closed is `Completed`; one closed before, by the back key, is
/// `Closed`; a window that cannot load or play the ad is `Failed`.
class AdWindowMediationDisplay final : public Service, public Services::IMediationAdDisplay {
public:
    /// Seconds before an interstitial's close button shows; a rewarded video's shows at its end.
    static constexpr float InterstitialCloseButtonDelay = 5;

    void Show(const Services::MediationCreative& creative, Services::MediationAdKind kind,
              std::function<void()> onStarted,
              std::function<void(Services::MediationShowOutcome outcome)> onEnded) override;

private:
    void Construct() override;

    Inject<AdWindowHost> _windowHost;
    Inject<Services::HttpMediationSdk> _sdk;
};

}  // namespace Game
