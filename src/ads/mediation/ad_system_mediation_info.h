#pragma once

#include "ads/mediation/ad_show_result.h"
#include "core/prelude.h"

namespace Game {

/// The ad back ends that can serve the game's ads by themselves.
enum class AdBackEnd { IronSourceMediation, DummyMonetization };

/// Which ad back end a build binds. The shipped choice is the mediation service alone; with multi-mediation the
/// maker's own module joins it, and the in-house ad network with that.
struct AdSystemMediationInfo {
    bool IsRequireMultiMediation = false;
    AdTargetPlatform Platform = AdTargetPlatform::Android;
    AdBackEnd Type = AdBackEnd::IronSourceMediation;
    /// With multi-mediation: whether the maker's module also asks the in-house ad network, beside its own house ads.
    bool UseAdNetwork = true;
    /// The in-house network's source: the native-ads service, or the bid exchange when this is set.
    bool UseBidExchange = false;

    void Describe(Fields& fields);
};

}  // namespace Game
