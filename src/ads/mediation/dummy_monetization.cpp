/*
 * Implements the ad system interface without any ad service behind it. A show only writes a trace
 * line and returns a promise that is already resolved, and no state is kept between calls.
 */
#include "ads/mediation/dummy_monetization.h"

#include "core/logging/log.h"

namespace Game {

bool DummyMonetization::IsReady(AdTypes /*adTypes*/, const std::string& /*placement*/) {
    return false;
}

Promise<AdShowResult> DummyMonetization::ShowRewarded(AdTypes /*adType*/, const std::string& placement,
                                                      const Engine::Json& /*eventProperties*/) {
    // Readiness is not consulted, so a caller that shows without asking `IsReady` still gets
    // `Success`.
    Log::Trace(GameLogTag::Ads, "Show rewarded: " + placement);
    return Promise<AdShowResult>::Resolved(AdShowResult::Success());
}

Promise<AdShowResult> DummyMonetization::ShowInterstitial(AdTypes /*adType*/, const std::string& placement) {
    Log::Trace(GameLogTag::Ads, "Show interstitial: " + placement);
    return Promise<AdShowResult>::Resolved(AdShowResult::Success());
}

std::optional<AdImpressionData> DummyMonetization::GetImpressionData(EAdType /*type*/) {
    return std::nullopt;
}

// Stays false even after `Initialize`, which only writes a trace line.
bool DummyMonetization::IsInitialized() {
    return false;
}

void DummyMonetization::Initialize(bool onlyRewarded) {
    Log::TraceFormat(GameLogTag::Ads, "Ads initialized with only rewarded: {0}", onlyRewarded);
}

void DummyMonetization::RegisterIAP(double /*price*/) {}

void DummyMonetization::RegisterDLC(const std::string& /*id*/) {}

}  // namespace Game
