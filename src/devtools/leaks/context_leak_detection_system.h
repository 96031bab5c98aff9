#pragma once

#include <string>

#include "core/prelude.h"

namespace Game {

struct GameStateChangedSignal;

/// Checks that the menu's and the level's containers go when their scenes do: as the menu comes back, or a level
/// starts loading, it logs an error when more than two markers of the other scene live. As a level loads it also logs
/// the live markers and the bus's subscriptions by signal, so that leaked subscriptions show in the log. It only
/// logs.
class ContextLeakDetectionSystem final : public Service, public IInitializable, public IDisposable {
public:
    static constexpr int LeakingCount = 2;

    /// One line a signal type, "{type} - {count}", in the order that the bus holds them.
    std::string GetSubscriptionReport() const;

    void Initialize() override;
    void Dispose() override;

private:
    void OnGameStateChanged(const GameStateChangedSignal& signal);
    void ReportLevelLoading() const;

    Inject<SignalBus> _signalBus;
};

}  // namespace Game
