#pragma once

#include "core/prelude.h"

namespace Game {

class IGameAnalyticsGroup;
class ISaveManager;
struct CoinsUpdatedSignal;

/// Reports a coin balance that fell low, at most once in every so many levels.
class AnalyticsLowOnCoinsHandler final : public Service, public IDisposable {
public:
    void Dispose() override;

private:
    void Construct() override;
    void OnCoinsUpdated(const CoinsUpdatedSignal& signal);

    Inject<int> _lowOnCoinsLevelThreshold{"LowOnCoinsLevelThreshold"};
    Inject<int> _lowOnCoinsThreshold{"LowOnCoinsThreshold"};
    Inject<ISaveManager> _saveManager;
    Inject<IGameAnalyticsGroup> _analyticsGroup;
    Inject<SignalBus> _signalBus;
};

}  // namespace Game
