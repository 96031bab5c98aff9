/*
 * Combines two ad services behind one interface. A show first goes through ChooseModule, which
 * compares readiness and turns, leaves the module its facts about the outside service, and names
 * the side that serves. Only that side is then asked to show, and its promise is returned
 * unchanged.
 */
#include "ads/mediation/multi_mediation_wrapper.h"

#include "ads/mediation/torvane_ad_system_mediation.h"

namespace Game {

bool MultiMediationWrapper::IsReady(AdTypes adTypes, const std::string& placement) {
    return _thirdPartyAdSystem->IsReady(adTypes, placement) || _torvaneAdSystem->IsReady(adTypes, placement);
}

// `adType` is used for readiness and load errors, `kind` for turns and history. With both sides
// ready, the module serves only on its turn; with the outside service not ready, a ready module
// serves whatever the turn; with neither ready, the outside service is asked and no watch is
// recorded.
bool MultiMediationWrapper::ChooseModule(AdTypes adType, AdTypes kind, const std::string& placement) {
    TorvaneAdSystemMediation& module = *_torvaneAdSystem;
    // These two outlive a show, so they are cleared first: otherwise the module could report the
    // previous show's error.
    module.IsThirdPartyAdsAvailable = false;
    module.LatestError.reset();
    const bool isThirdPartyReady = _thirdPartyAdSystem->IsReady(adType, placement);
    // IsReady comes before ShouldShowNextAd because it also rolls the watch history over to a new
    // day, on which the turn depends.
    const bool isModuleReady = module.IsReady(adType, placement);
    const bool isModuleTurn = module.ShouldShowNextAd(kind);
    if (isModuleReady && (!isThirdPartyReady || isModuleTurn)) {
        module.IsThirdPartyAdsAvailable = isThirdPartyReady;
        if (!isThirdPartyReady) {
            module.LatestError = GetLatestLoadOrGenericNoAdsError(adType);
        }
        return true;
    }
    // Only an outside ad that can really show is a watch for the module's history.
    if (isThirdPartyReady) {
        module.TrackThirdPartyAdWatched(kind, placement);
    }
    return false;
}

Promise<AdShowResult> MultiMediationWrapper::ShowRewarded(AdTypes adType, const std::string& placement,
                                                          const Engine::Json& eventProperties) {
    if (ChooseModule(adType, AdTypes::Rewarded, placement)) {
        return _torvaneAdSystem->ShowRewarded(adType, placement, eventProperties);
    }
    return _thirdPartyAdSystem->ShowRewarded(adType, placement, eventProperties);
}

Promise<AdShowResult> MultiMediationWrapper::ShowInterstitial(AdTypes adType, const std::string& placement) {
    if (ChooseModule(adType, AdTypes::Interstitial, placement)) {
        return _torvaneAdSystem->ShowInterstitial(adType, placement);
    }
    return _thirdPartyAdSystem->ShowInterstitial(adType, placement);
}

Torvane::AdError MultiMediationWrapper::GetLatestLoadOrGenericNoAdsError(AdTypes adType) {
    // Load errors are an optional extra of an outside service; one without that interface gets the
    // generic error.
    if (const auto* provider = dynamic_cast<const ILoadErrorProvider*>(&*_thirdPartyAdSystem)) {
        std::optional<Torvane::AdError> error;
        if (adType == AdTypes::Rewarded) {
            error = provider->RewardedVideoLoadError();
        } else if (adType == AdTypes::Interstitial) {
            error = provider->InterstitialLoadError();
        }
        if (error) {
            return *error;
        }
    }
    return Torvane::AdError("", "no ads available");
}

bool MultiMediationWrapper::IsInitialized() {
    return _thirdPartyAdSystem->IsInitialized() || _torvaneAdSystem->IsInitialized();
}

void MultiMediationWrapper::Initialize(bool onlyRewarded) {
    _thirdPartyAdSystem->Initialize(onlyRewarded);
    // The module's adapter ignores this argument.
    _torvaneAdSystem->Initialize(false);
}

void MultiMediationWrapper::RegisterIAP(double price) {
    _thirdPartyAdSystem->RegisterIAP(price);
    _torvaneAdSystem->RegisterIAP(price);
}

void MultiMediationWrapper::RegisterDLC(const std::string& id) {
    _thirdPartyAdSystem->RegisterDLC(id);
    _torvaneAdSystem->RegisterDLC(id);
}

}  // namespace Game
