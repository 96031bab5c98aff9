#pragma once

#include "core/prelude.h"

namespace Game {

struct BoosterAppliedSignal;

/// Counts each booster applied to a level, by the booster's name.
class BoosterAchievementHandler final : public Service, public IDisposable {
public:
    void Dispose() override;

private:
    void Construct() override;
    void OnBoosterApplied(const BoosterAppliedSignal& signal);

    Inject<SignalBus> _signalBus;
};

}  // namespace Game
