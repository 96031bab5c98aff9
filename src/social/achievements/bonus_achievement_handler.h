#pragma once

#include "core/prelude.h"

namespace Game {

struct StartBonusSignal;

/// Counts each bonus used, by the bonus's name.
class BonusAchievementHandler final : public Service, public IDisposable {
public:
    void Dispose() override;

private:
    void Construct() override;
    void OnStartBonus(const StartBonusSignal& signal);

    Inject<SignalBus> _signalBus;
};

}  // namespace Game
