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

    void Describe(Fields& fields);
};

}  // namespace Game
