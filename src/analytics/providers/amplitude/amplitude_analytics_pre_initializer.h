#pragma once

#include "core/prelude.h"

namespace Game {

/// Sends "first_interaction_preload" once a device, the first time that its object is created, straight to the
/// analytics package: no provider and no country cut-off stand in its way.
class AmplitudeAnalyticsPreInitializer final : public Component {
public:
    /// 1 once sent, in the preferences, outside the save.
    static constexpr const char* MarkerKey = "_AmplitudeAnalyticsPreInitializer";

    void OnCreate() override;
};

}  // namespace Game
